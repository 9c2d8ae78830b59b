// SPDX-License-Identifier: MIT
#include "StepsReport.h"

#include "StepAttenuator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// The steps a state switches in, as "0.5+4", or "through".
std::string StateText(unsigned mask, const std::vector<double>& steps) {
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if ((mask >> i) & 1U)
            text += (text.empty() ? "" : "+") + ShortestText(steps[i]);
    return text.empty() ? "through" : text;
}

void AppendStages(Record& record, const StepDesign& design, const std::vector<double>& steps) {
    for (std::size_t i = 0; i < design.stages.size(); ++i) {
        const std::string stage = "stage" + std::to_string(i + 1);
        record.insert(record.end(),
                      {NumberField(stage + "_dB", steps[i]), OhmsField(stage + "_series_ohm", design.stages[i].series),
                       OhmsField(stage + "_shunt_ohm", design.stages[i].shunt)});
    }
}

}  // namespace

StepsOutcome StepsReport(const PadOptions& o) {
    const std::vector<double>& steps = o.operands;
    const Topology topology = o.pad.topology;
    auto design = std::make_shared<StepDesign>();
    try {
        *design = DesignSteps(steps, topology, *o.series, o.z0);
    } catch (const std::invalid_argument& bad) {
        return {{}, std::string("steps: ") + bad.what()};
    }
    Report report;
    std::string stepsText;
    for (double step : steps)
        stepsText += " " + ShortestText(step);
    report.title = "Step attenuator of" + stepsText + " dB: " + (topology == Topology::Pi ? "Pi" : "T") +
                   " stages of " + std::string(o.series->name) + " values in " + ShortestText(o.z0) + " ohms";
    report.summary = {TextField("topology", InfoOf(topology).name), NumberField("z0_ohm", o.z0),
                      TextField("series", std::string(o.series->name)),
                      NumberField("worst_error_dB", design->worstError_dB, 4),
                      FlagField("search_exact", design->exact)};
    if (!design->exact)
        report.notes.push_back("The search stopped at its limit: a design with a smaller worst error may exist.");
    // CSV repeats the summary at the start of every row: the stages' parts too.
    AppendStages(report.summary, *design, steps);
    report.rowsKey = "states";

    auto states = std::make_shared<std::vector<StepState>>(design->states);
    if (o.analysis.summary) {
        std::stable_sort(states->begin(), states->end(), [](const StepState& a, const StepState& b) {
            return std::abs(a.error_dB) > std::abs(b.error_dB);
        });
        states->resize(std::min(states->size(), kSummaryStates));
    }
    report.rows = [states, steps](const RowSink& sink) {
        for (const StepState& s : *states) {
            Record row{TextField("state", StateText(s.mask, steps)).Shown("state", "dB", 12),
                       NumberField("nominal_dB", s.nominal_dB).Shown("nominal", "dB", 8),
                       NumberField("insertion_loss_dB", s.insertionLoss_dB).Shown("loss", "dB", 9),
                       NumberField("error_dB", s.error_dB, 4).Shown("error", "dB", 9),
                       NumberField("rl_in_dB", s.returnLossIn_dB, 4).Shown("RL in", "dB", 6),
                       NumberField("rl_out_dB", s.returnLossOut_dB, 4).Shown("RL out", "dB", 6)};
            row.front().column->right = false;
            sink(row);
        }
    };
    report.measureRows = true;
    return {report, {}};
}
