// SPDX-License-Identifier: MIT
#include "StepsReport.h"

#include "StepAttenuator.h"

#include <algorithm>
#include <cmath>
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
        record.insert(record.end(), {NumberField(stage + "_dB", steps[i]),
                                     NumberField(stage + "_series_ohm", design.stages[i].series),
                                     NumberField(stage + "_shunt_ohm", design.stages[i].shunt)});
    }
}

}  // namespace

StepsOutcome StepsReport(const PadOptions& o) {
    const std::vector<double>& steps = o.operands;
    const StageTopology topology = o.analysis.stageTopology.value_or(StageTopology::Pi);
    StepDesign design;
    try {
        design = DesignSteps(steps, topology, *o.series, o.z0);
    } catch (const std::invalid_argument& bad) {
        return {{}, std::string("steps: ") + bad.what()};
    }
    Report report;
    const char* topologyName = topology == StageTopology::Pi ? "pi" : "t";
    std::string stepsText;
    for (double step : steps)
        stepsText += " " + ShortestText(step);
    report.title = "Step attenuator of" + stepsText + " dB: " + (topology == StageTopology::Pi ? "Pi" : "T") +
                   " stages of " + std::string(o.series->name) + " values in " + ShortestText(o.z0) + " ohms";
    report.summary = {TextField("topology", topologyName), NumberField("z0_ohm", o.z0),
                      TextField("series", std::string(o.series->name)),
                      NumberField("worst_error_dB", design.worstError_dB, 4),
                      TextField("search_exact", design.exact ? "yes" : "no")};
    if (!design.exact)
        report.footnote = "the search stopped at its limit: a design with a smaller worst error may exist";
    AppendStages(report.summary, design, steps);
    report.rowsKey = "states";

    std::vector<StepState> states = design.states;
    if (o.analysis.summary) {
        std::stable_sort(states.begin(), states.end(), [](const StepState& a, const StepState& b) {
            return std::abs(a.error_dB) > std::abs(b.error_dB);
        });
        states.resize(std::min(states.size(), kSummaryStates));
    }
    for (const StepState& s : states) {
        Record& row = report.rows.emplace_back(
            Record{TextField("state", StateText(s.mask, steps)), NumberField("nominal_dB", s.nominal_dB),
                   NumberField("insertion_loss_dB", s.insertionLoss_dB), NumberField("error_dB", s.error_dB, 4),
                   NumberField("rl_in_dB", s.returnLossIn_dB, 4), NumberField("rl_out_dB", s.returnLossOut_dB, 4)});
        // CSV has no summary: each of its rows names the stages' parts.
        if (o.format == Format::Csv)
            AppendStages(row, design, steps);
    }
    return {report, {}};
}
