// SPDX-License-Identifier: MIT
#include "StepsReport.h"

#include "AnalysisFields.h"
#include "PartNotation.h"
#include "PartPower.h"
#include "PowerSummary.h"
#include "StepAttenuator.h"
#include "TopologyCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace {

// What every row of a report draws on.
struct StepsContext {
    PadOptions options;
    std::vector<double> steps;
    PartSpace space;
};

// The stages a state switches in, by number (stage 1 the first step
// given), as "1+3"; or "through".
std::string StateText(unsigned mask, std::size_t stages) {
    std::string text;
    for (std::size_t i = 0; i < stages; ++i)
        if ((mask >> i) & 1U)
            text += (text.empty() ? "" : "+") + std::to_string(i + 1);
    return text.empty() ? "through" : text;
}

// A stage's parts: each value, and how combinations build it.
void AppendStage(Record& record, const StepsContext& c, std::size_t i, const StageParts& stage, bool shown) {
    struct Arm {
        const char* name;
        double ohms;
        const std::optional<Part>& part;
    };
    const std::string number = std::to_string(i + 1), key = "stage" + number;
    for (const Arm& arm : {Arm{"series", stage.series, stage.seriesPart}, Arm{"shunt", stage.shunt, stage.shuntPart}}) {
        Field value = OhmsField(key + "_" + arm.name + "_ohm", arm.ohms);
        Field parts = TextField(key + "_" + arm.name + "_parts", PartText(c.space, *arm.part));
        // The aligned table shows how a value is built where pairs are offered.
        if (shown)
            (c.space.combine() ? parts : value).Shown(number + " " + arm.name, c.space.combine() ? "" : "ohms");
        record.push_back(value);
        if (c.space.combine())
            record.push_back(parts);
    }
}

// The physical resistors of a stage by the topology's names: R1, R2, R3,
// the Pi's shunts and the T's arms being one part each.
std::optional<Part> PartAt(const StageParts& stage, Topology topology, std::size_t position) {
    const bool series = topology == Topology::Pi ? position == 0 : position != 1;
    return series ? stage.seriesPart : stage.shuntPart;
}

// Each resistor's dissipation (mW) in the block of power: `mW` by stage.
void AppendPower(Record& row, const StepsContext& c, const StepDesign& design, const std::vector<StagePower>& mW) {
    for (std::size_t k = 0; k < design.stages.size(); ++k)
        for (std::size_t p = 0; p < 3; ++p) {
            const std::string name = "R" + std::to_string(p + 1);
            AppendDissipation(row, "stage" + std::to_string(k + 1) + "_" + name, std::to_string(k + 1) + " " + name,
                              mW[k][p], &c.space, PartAt(design.stages[k], c.options.pad.topology, p),
                              c.options.rating_W);
        }
}

double Tolerance(const StepsContext& c) { return ToleranceInForce(c.options.analysis, *c.options.series); }

StateRanges Ranges(const StepsContext& c, const StepDesign& design, unsigned mask) {
    return StateToleranceRanges(design.stages, mask, c.options.pad.topology, c.options.z0, Tolerance(c));
}

// The largest |loss - nominal| of a state with its parts within tolerance.
double WorstCaseError(const StepsContext& c, const StepDesign& design, const StepState& state) {
    const FigureRange range = Ranges(c, design, state.mask).insertionLoss_dB;
    return std::max(std::abs(range.low - state.nominal_dB), std::abs(range.high - state.nominal_dB));
}

Record StateRow(const StepsContext& c, const StepDesign& design, const StepState& s) {
    const PadOptions& o = c.options;
    Record row{TextField("state", StateText(s.mask, c.steps.size())).Shown("state", "", 12),
               NumberField("nominal_dB", s.nominal_dB).Shown("nominal", "dB", 8),
               NumberField("insertion_loss_dB", s.insertionLoss_dB).Shown("loss", "dB", 9),
               NumberField("error_dB", s.error_dB, 4).Shown("error", "dB", 9),
               NumberField("rl_in_dB", s.returnLossIn_dB, 4).Shown("RL in", "dB", 6),
               NumberField("rl_out_dB", s.returnLossOut_dB, 4).Shown("RL out", "dB", 6)};
    row.front().column->right = false;
    if (o.stepCriterion == StepCriterion::Match)
        row.push_back(NumberField("score", s.score, 4).Shown("score", "", 9));
    if (o.power_dBm) {
        row.push_back(NumberField("output_dBm", *o.power_dBm - s.insertionLoss_dB, 5).Shown("output", "dBm", 9, 1));
        AppendPower(row, c, design, StateDissipation(design.stages, s.mask, o.pad.topology, o.z0, *o.power_dBm));
    }
    if (o.analysis.tolerance) {
        const StateRanges ranges = Ranges(c, design, s.mask);
        const std::tuple<const char*, const char*, FigureRange> figures[] = {
            {"il", "IL", ranges.insertionLoss_dB},
            {"rl_in", "RL in", ranges.returnLossIn_dB},
            {"rl_out", "RL out", ranges.returnLossOut_dB}};
        for (const auto& [key, heading, range] : figures) {
            row.push_back(NumberField(key + std::string("_min_dB"), range.low, 5)
                              .Shown(heading + std::string(" min"), "dB", 8, 2));
            row.push_back(NumberField(key + std::string("_max_dB"), range.high, 5)
                              .Shown(heading + std::string(" max"), "dB", 8, 2));
        }
        row.push_back(NumberField("worst_case_error_dB", WorstCaseError(c, design, s), 4).Shown("error", "dB", 9, 2));
    }
    return row;
}

// A design of the --count list: its worst figures over the states and its parts.
Record DesignRow(const StepsContext& c, const StepDesign& design, std::size_t rank) {
    const PadOptions& o = c.options;
    Record row{IntegerField("design", static_cast<long>(rank + 1)).Shown("design", "")};
    row.front().column->right = false;
    double rlIn = INFINITY, rlOut = INFINITY;
    for (const StepState& s : design.states) {
        rlIn = std::min(rlIn, s.returnLossIn_dB);
        rlOut = std::min(rlOut, s.returnLossOut_dB);
    }
    row.push_back(NumberField("worst_error_dB", design.worstError_dB, 4).Shown("error", "dB", 9));
    if (o.stepCriterion == StepCriterion::Match)
        row.push_back(NumberField("worst_score", design.worstScore, 4).Shown("score", "", 9));
    row.push_back(NumberField("rl_in_min_dB", rlIn, 4).Shown("RL in", "dB", 6));
    row.push_back(NumberField("rl_out_min_dB", rlOut, 4).Shown("RL out", "dB", 6));
    for (std::size_t i = 0; i < design.stages.size(); ++i)
        AppendStage(row, c, i, design.stages[i], true);
    if (o.power_dBm) {
        // Each part at its hottest state.
        std::vector<StagePower> most(design.stages.size(), StagePower{});
        for (const StepState& s : design.states) {
            const std::vector<StagePower> mW =
                StateDissipation(design.stages, s.mask, o.pad.topology, o.z0, *o.power_dBm);
            for (std::size_t k = 0; k < most.size(); ++k)
                for (std::size_t p = 0; p < 3; ++p)
                    most[k][p] = std::max(most[k][p], mW[k][p]);
        }
        AppendPower(row, c, design, most);
    }
    if (o.analysis.tolerance) {
        double worst = 0.0, rlIn = INFINITY, rlOut = INFINITY;
        for (const StepState& s : design.states) {
            worst = std::max(worst, WorstCaseError(c, design, s));
            const StateRanges ranges = Ranges(c, design, s.mask);
            rlIn = std::min(rlIn, ranges.returnLossIn_dB.low);
            rlOut = std::min(rlOut, ranges.returnLossOut_dB.low);
        }
        row.push_back(NumberField("worst_case_error_dB", worst, 4).Shown("error", "dB", 9, 2));
        row.push_back(NumberField("worst_case_rl_in_dB", rlIn, 4).Shown("RL in", "dB", 6, 2));
        row.push_back(NumberField("worst_case_rl_out_dB", rlOut, 4).Shown("RL out", "dB", 6, 2));
    }
    return row;
}

}  // namespace

StepsOutcome StepsReport(const PadOptions& o) {
    auto c = std::make_shared<const StepsContext>(StepsContext{o, o.operands, PartSpace(*o.series, o.combine)});
    const Topology topology = o.pad.topology;
    auto designs = std::make_shared<std::vector<StepDesign>>();
    try {
        *designs = DesignSteps({c->steps, topology, o.z0, o.stepCriterion, o.countGiven ? o.count : 1}, c->space);
    } catch (const std::invalid_argument& bad) {
        return {{}, std::string("steps: ") + bad.what()};
    }
    const StepDesign& best = designs->front();
    Report report;
    std::string stepsText;
    for (double step : c->steps)
        stepsText += " " + ShortestText(step);
    const std::string stages = std::string(": ") + (topology == Topology::Pi ? "Pi" : "T") + " stages of " +
                               SeriesText(o) + " in " + ShortestText(o.z0) + " ohms";
    report.title = "Step attenuator of" + stepsText + " dB" + stages;
    // The summary lists every step; a title that would not fit counts them.
    if (report.title.size() > kAlignedWidth)
        report.title = "Step attenuator of " + std::to_string(c->steps.size()) + " steps" + stages;
    report.summary = {TextField("topology", InfoOf(topology).name), NumberField("z0_ohm", o.z0),
                      TextField("series", std::string(o.series->name)), FlagField("combine", o.combine),
                      TextField("criterion", o.stepCriterion == StepCriterion::Match ? "match" : "loss")};
    if (o.countGiven)
        report.summary.push_back(IntegerField("count", o.count));
    AppendPowerSummary(report.summary, o);
    if (o.analysis.tolerance)
        report.summary.push_back(NumberField("tolerance_pct", Tolerance(*c) * 100.0));
    AddPowerNotes(report, o);
    if (o.analysis.tolerance)
        report.toleranceTitle = "Worst case with parts within " + ShortestText(Tolerance(*c) * 100.0) + " %";
    if (!best.exact)
        report.notes.push_back("The search stopped at its limit: a design with a smaller worst state may exist.");
    report.measureRows = true;
    if (o.countGiven) {
        report.summary.push_back(FlagField("search_exact", best.exact));
        if (o.power_dBm)
            report.powerTitle = "Most power in each part over the states, from a matched source of " +
                                ShortestText(*o.power_dBm) + " dBm";
        if (o.analysis.tolerance)
            report.toleranceTitle =
                "Worst over the states with parts within " + ShortestText(Tolerance(*c) * 100.0) + " %";
        report.rowsKey = "designs";
        // Built once: each sums up every state, and the aligned table reads the rows once a block.
        std::vector<Record> rows;
        for (std::size_t i = 0; i < designs->size(); ++i)
            rows.push_back(DesignRow(*c, (*designs)[i], i));
        report.rows = BuiltRows(std::move(rows));
        return {report, {}};
    }
    report.summary.push_back(NumberField("worst_error_dB", best.worstError_dB, 4));
    if (o.stepCriterion == StepCriterion::Match)
        report.summary.push_back(NumberField("worst_score", best.worstScore, 4));
    if (o.analysis.tolerance) {
        double worst = 0.0;
        for (const StepState& s : best.states)
            worst = std::max(worst, WorstCaseError(*c, best, s));
        report.summary.push_back(NumberField("worst_case_error_dB", worst, 4));
    }
    report.summary.push_back(FlagField("search_exact", best.exact));
    // CSV repeats the summary at the start of every row: the stages' parts too.
    for (std::size_t i = 0; i < best.stages.size(); ++i) {
        report.summary.push_back(NumberField("stage" + std::to_string(i + 1) + "_dB", c->steps[i]));
        AppendStage(report.summary, *c, i, best.stages[i], false);
    }
    report.rowsKey = "states";
    auto states = std::make_shared<std::vector<StepState>>(best.states);
    if (o.analysis.summary) {
        const bool byScore = o.stepCriterion == StepCriterion::Match;
        std::stable_sort(states->begin(), states->end(), [byScore](const StepState& a, const StepState& b) {
            return byScore ? a.score > b.score : std::abs(a.error_dB) > std::abs(b.error_dB);
        });
        states->resize(std::min(states->size(), kSummaryStates));
    }
    report.rows = [c, designs, states](const RowSink& sink) {
        for (const StepState& s : *states)
            sink(StateRow(*c, designs->front(), s));
    };
    return {report, {}};
}
