// SPDX-License-Identifier: MIT
#include "TopologyCommands.h"

#include "AnalysisFields.h"
#include "Parasitics.h"

#include "PartNotation.h"
#include "PartPower.h"
#include "PowerSummary.h"
#include "Quantities.h"
#include "SpiceNetlist.h"
#include "TopologyCandidates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace {

// The units the notes give a quarter-wave pad's line or its L and C in.
constexpr RangeUnit kLineOhms{"ohms", RangeUnit::Prefixes::None};
constexpr RangeUnit kHenries{"H", RangeUnit::Prefixes::Symbols};
constexpr RangeUnit kFarads{"F", RangeUnit::Prefixes::Symbols};

double ValueOf(const PadParts& parts, const std::string& name) {
    return std::find_if(parts.begin(), parts.end(), [&](const PadPart& p) { return p.name == name; })->value;
}

// A resistance in engineering notation; an absent arm as open in the
// aligned table, inf in CSV and null in JSON.
Field ResistanceField(std::string key, double ohms) {
    if (std::isfinite(ohms))
        return OhmsField(std::move(key), ohms);
    Field open = NumberField(std::move(key), ohms);
    open.shown = "open";
    return open;
}

// A part's key and unit by its kind: R1_ohm, TL1_ohm, L1_H, C1_F.
std::string KeyOf(const PadPart& part) {
    switch (part.kind) {
        case Element::Kind::Inductor: return part.name + "_H";
        case Element::Kind::Capacitor: return part.name + "_F";
        default: return part.name + "_ohm";
    }
}

std::string ImpedancesText(const PadSpec& spec) {
    return spec.zin == spec.zout ? "in " + ShortestText(spec.zin) + " ohms"
                                 : "from " + ShortestText(spec.zin) + " to " + ShortestText(spec.zout) + " ohms";
}

std::string PadTitle(const PadSpec& spec) {
    const TopologyInfo& info = InfoOf(spec.topology);
    std::string title = info.title;
    if (info.ways)
        title = std::to_string(spec.ways) + "-way " + title;
    if (spec.balanced)
        title = "balanced " + title;
    if (spec.lumped)
        title += " with its line as L and C";
    return title;
}

// The side a designed L matches, where it is not plain.
std::string MatchText(const PadSpec& spec) {
    if (!InfoOf(spec.topology).matchesChosenSide || (!spec.matchOutput && spec.zin == spec.zout))
        return {};
    return std::string(", matched at the ") + (spec.matchOutput ? "output" : "input");
}

// What every report of a pad says of it first.
Record PadSummary(const PadOptions& o) {
    const TopologyInfo& info = InfoOf(o.pad.topology);
    Record summary{TextField("topology", info.name), NumberField("zin_ohm", o.pad.zin),
                   NumberField("zout_ohm", o.pad.zout)};
    if (info.balancedForm)
        summary.push_back(FlagField("balanced", o.pad.balanced));
    if (info.ways)
        summary.push_back(IntegerField("ways", o.pad.ways));
    if (info.frequency)
        summary.push_back(NumberField("frequency_Hz", o.pad.frequency_Hz));
    if (QuarterWave(o.pad.topology))
        summary.push_back(FlagField("lumped", o.pad.lumped));
    if (info.matchesChosenSide && o.command != Command::Analyse)
        summary.push_back(TextField("match", o.pad.matchOutput ? "out" : "in"));
    return summary;
}

// Every resistor's dissipation and each load's power, marked where a
// rating is given and exceeded: by each physical part of a pair's values
// where combinations are offered (a balanced pad's twin arm, "R1b" of the
// position "R1a", is built as its position is).
void AppendPower(Record& row, const PadOptions& o, const PadParts& parts, double insertionLoss_dB,
                 const PartSpace* space = nullptr, const std::vector<Part>* chosen = nullptr) {
    if (!o.power_dBm)
        return;
    const TopologyPower power = PowerOf(o.pad, parts, *o.power_dBm);
    const std::vector<std::string> names = PositionNames(o.pad);
    row.push_back(NumberField("output_dBm", *o.power_dBm - insertionLoss_dB, 5).Shown("output", "dBm", 9, 1));
    for (const PowerShare& share : power.resistors) {
        std::optional<Part> part;
        for (std::size_t p = 0; chosen != nullptr && p < names.size() && p < chosen->size(); ++p) {
            const std::string& name = names[p];
            if (share.name == name || (name.ends_with('a') && share.name == name.substr(0, name.size() - 1) + "b"))
                part = (*chosen)[p];
        }
        AppendDissipation(row, share.name, share.name, share.mW, space, part, o.rating_W);
    }
    for (const PowerShare& share : power.loads)
        row.push_back(NumberField("P_" + share.name + "_mW", share.mW, 4).Shown(share.name, "mW", 9, 1));
}

// The figures of a set of parts; a port the exact design matches by
// construction shows no reflection, whatever its last roundings give. A
// least-loss L matches both.
void AppendFigures(Record& row, const PadFigures& f, std::optional<double> A_dB, bool exact, const PadOptions& o) {
    const PadSpec& spec = o.pad;
    const bool bothWays = o.minimumLoss && ChoosesMatchedSide(spec.topology);
    const double in = exact && (MatchesInput(spec) || bothWays) ? INFINITY : f.returnLossIn_dB;
    const double out = exact && (MatchesOutput(spec) || bothWays) ? INFINITY : f.returnLossOut_dB;
    row.push_back(NumberField("insertion_loss_dB", exact && A_dB ? *A_dB : f.insertionLoss_dB).Shown("loss", "dB"));
    if (A_dB)
        row.push_back(NumberField("loss_error_dB", exact ? 0.0 : f.insertionLoss_dB - *A_dB, 3).Shown("error", "dB"));
    row.push_back(NumberField("return_loss_in_dB", in, 4).Shown("RL in", "dB"));
    row.push_back(NumberField("return_loss_out_dB", out, 4).Shown("RL out", "dB"));
    // A splitter's table has no room for it: a note sums it up there.
    if (f.isolation_dB)
        row.push_back(NumberField("isolation_dB", *f.isolation_dB, 4));
}

// The isolation of the exact splitter and the range of the sets'.
std::string IsolationNote(const PadFigures& exact, const std::vector<TopologyCandidate>& sets) {
    std::string note = "Isolation between outputs: " + RoundedText(*exact.isolation_dB, 4) + " dB exact";
    if (sets.empty())
        return note + ".";
    double low = INFINITY, high = -INFINITY;
    for (const TopologyCandidate& set : sets)
        low = std::min(low, *set.figures.isolation_dB), high = std::max(high, *set.figures.isolation_dB);
    return note + ", " + RoundedText(low, 4) + (low == high ? "" : " to " + RoundedText(high, 4)) +
           " dB in the sets (isolation_dB).";
}

// A held arm: open or a wire.
std::string PartTextOf(const PartSpace& space, const Part& part) {
    if (part.larger < 0)
        return std::isinf(part.ohms) ? "open" : "short";
    return PartText(space, part);
}

// The sign of a set that stands for its mirror image too.
constexpr const char* kEitherWayRound = "*";

// "R1 and R3 exchanged"; for two pairs "R1 and R2, R3 and R4 exchanged".
std::string MirrorText(const std::vector<std::string>& names, const std::vector<std::size_t>& mirror) {
    std::string text;
    for (std::size_t i = 0; i < mirror.size(); ++i) {
        if (mirror[i] > i)
            text += (text.empty() ? "" : ", ") + names[i] + " and " + names[mirror[i]];
    }
    return text + " exchanged";
}

PadParts DesignOf(const PadOptions& o) {
    return o.minimumLoss ? DesignMinimumLoss(o.pad) : DesignTopology(o.pad, o.operands[0]);
}

double AttenuationOf(const PadOptions& o) { return o.minimumLoss ? MinimumLoss_dB(o.pad) : o.operands[0]; }

// The parts given to analyse: the resistors in position order, then a
// quarter-wave pad's line impedance (as L and C in the lumped form).
PadParts GivenParts(const PadOptions& o) {
    PadParts parts;
    const std::vector<std::string> names = PositionNames(o.pad);
    for (std::size_t i = 0; i < names.size(); ++i)
        parts.push_back({names[i], Element::Kind::Resistor, o.operands[i]});
    if (QuarterWave(o.pad.topology)) {
        const PadParts line = QuarterWaveLine(o.pad, o.operands.back());
        parts.insert(parts.end(), line.begin(), line.end());
    }
    return parts;
}

}  // namespace

std::string SeriesText(const PadOptions& o) {
    return std::string(o.series->name) + (o.combine ? " values and pairs of them" : " values");
}

// FROM + i STEP to 15 digits, so that steps of 0.1 give the attenuations as typed.
double GridPoint(double from, double step, long i) {
    const std::string text = RoundedText(from + static_cast<double>(i) * step, 15);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::min(value, kAttenuationRange.high);
}

Report DesignTopologyReport(const PadOptions& o) {
    const double A = AttenuationOf(o);
    const PadParts design = DesignOf(o);
    const auto space = std::make_shared<const PartSpace>(*o.series, o.combine);
    Report report;
    report.title = PadTitle(o.pad) + " of " + RoundedText(A, 6) + " dB " + ImpedancesText(o.pad) + MatchText(o.pad) +
                   ", " + SeriesText(o);
    report.summary = PadSummary(o);
    report.summary.insert(report.summary.begin() + 1, NumberField("attenuation_dB", A));
    report.summary.push_back(NumberField("minimum_loss_dB", MinimumLoss_dB(o.pad)));
    report.summary.push_back(FlagField("minimum_loss_design", o.minimumLoss));
    report.summary.push_back(TextField("series", std::string(o.series->name)));
    report.summary.push_back(FlagField("combine", o.combine));
    report.summary.push_back(IntegerField("count", o.count));
    AppendPowerSummary(report.summary, o);
    report.exact = Record{TextField("set", "exact").Shown("set", "")};
    report.exact->front().inJson = false;
    // The exact record has the fields of every set, in their order.
    for (const PadPart& part : design) {
        if (part.kind == Element::Kind::Resistor) {
            report.exact->push_back(ResistanceField(KeyOf(part), part.value).Shown(part.name, "ohms"));
            report.exact->push_back(TextField(part.name + "_parts", std::isinf(part.value) ? "open" : "exact")
                                        .Shown(part.name + " parts", ""));
        } else {
            report.summary.push_back(NumberField(KeyOf(part), part.value));
        }
    }
    const PadFigures exactFigures = AnalyseTopology(o.pad, design);
    AppendFigures(*report.exact, exactFigures, A, true, o);
    AppendPower(*report.exact, o, design, A, space.get());
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    AppendToleranceFields(*report.exact, BuildTopology(o.pad, design), o.analysis, *o.series);
    for (const PadPart& part : design) {
        if (part.kind != Element::Kind::Resistor)
            report.notes.push_back(part.name + (part.kind == Element::Kind::Line ? " is a line of " : " is ") +
                                   QuantityText(part.value,
                                                part.kind == Element::Kind::Line       ? kLineOhms
                                                : part.kind == Element::Kind::Inductor ? kHenries
                                                                                       : kFarads,
                                                6) +
                                   (part.kind == Element::Kind::Line ? ", a quarter wave at " : " at ") +
                                   QuantityText(o.pad.frequency_Hz, kHertz) + ".");
    }
    report.rowsKey = "sets";
    report.measureRows = true;
    // The sets are built once, their Monte Carlo runs among them: the aligned
    // table reads the rows once for each block.
    const std::vector<std::string> names = PositionNames(o.pad);
    const auto ranked = BestFoldedTopologyCandidates(o.pad, A, design, *space, o.count);
    const std::vector<std::size_t> mirror = MirrorOf(o.pad);
    if (!mirror.empty()) {
        report.exact->push_back(FlagField("either_way_round", false));
        report.exact->back().inJson = false;
    }
    std::vector<Record> rows;
    bool turnedAny = false;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        Record& row = rows.emplace_back(Record{IntegerField("set", static_cast<long>(i + 1)).Shown("set", "")});
        row.front().column->right = false;  // a label, like "exact" above it
        if (!mirror.empty()) {
            row.push_back(FlagField("either_way_round", ranked[i].eitherWayRound));
            if (ranked[i].eitherWayRound)
                row.front().footnote = kEitherWayRound;
            turnedAny = turnedAny || ranked[i].eitherWayRound;
        }
        for (std::size_t p = 0; p < names.size(); ++p) {
            row.push_back(ResistanceField(names[p] + "_ohm", ranked[i].parts[p].ohms).Shown(names[p], "ohms"));
            row.push_back(
                TextField(names[p] + "_parts", PartTextOf(*space, ranked[i].parts[p])).Shown(names[p] + " parts", ""));
        }
        const PadParts parts = WithParts(o.pad, design, ranked[i].parts);
        AppendFigures(row, ranked[i].figures, A, false, o);
        AppendPower(row, o, parts, ranked[i].figures.insertionLoss_dB, space.get(), &ranked[i].parts);
        AppendToleranceFields(row, WithPairsSplit(BuildTopology(o.pad, parts), names, ranked[i].parts, *space),
                              o.analysis, *o.series);
    }
    report.rows = BuiltRows(std::move(rows));
    if (exactFigures.isolation_dB)
        report.notes.push_back(IsolationNote(exactFigures, ranked));
    if (turnedAny)
        report.notes.push_back(std::string(kEitherWayRound) + " either way round: the set turned round (" +
                               MirrorText(names, mirror) + ") is the same pad, not listed again.");
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
    const std::string padText =
        PadTitle(o.pad) + " of " + RoundedText(A, 6) + " dB " + ImpedancesText(o.pad) + MatchText(o.pad);
    for (const auto& set : ranked) {
        std::string partsText;
        for (std::size_t p = 0; p < names.size(); ++p)
            partsText += (p == 0 ? ": " : ", ") + names[p] + " " + PartTextOf(*space, set.parts[p]);
        const Network built = BuildTopology(o.pad, WithParts(o.pad, design, set.parts));
        report.sets.push_back({WithPairsSplit(built, names, set.parts, *space),
                               padText + partsText + " (" + std::string(o.series->name) + ")"});
    }
    report.exactPad = {BuildTopology(o.pad, design), padText + ", exact values"};
    if (ranked.empty())  // beyond the standard values, the exact design itself
        report.pad = {BuildTopology(o.pad, design), padText + ", exact values: no standard part reaches them"};
    else
        report.pad = report.sets.front();
    return report;
}

Report AnalyseTopologyReport(const PadOptions& o) {
    const PadParts parts = GivenParts(o);
    const PadFigures f = AnalyseTopology(o.pad, parts);
    Report report;
    std::string values;
    for (const PadPart& part : parts) {
        if (part.kind == Element::Kind::Resistor || part.kind == Element::Kind::Line)
            values += std::string(values.empty() ? "" : ", ") + part.name + " = " + ShortestText(part.value) + " ohms";
    }
    report.title = PadTitle(o.pad) + " of " + values + " " + ImpedancesText(o.pad);
    report.summary = PadSummary(o);
    for (const PadPart& part : parts)
        report.summary.push_back(NumberField(KeyOf(part), part.value));
    AppendFigures(report.summary, f, std::nullopt, false, o);
    const auto vswr = [](double returnLoss_dB) {
        const double g = std::pow(10.0, -returnLoss_dB / 20.0);
        return (1.0 + g) / (1.0 - g);
    };
    report.summary.push_back(NumberField("vswr_in", vswr(f.returnLossIn_dB)));
    report.summary.push_back(NumberField("vswr_out", vswr(f.returnLossOut_dB)));
    if (f.imageIn) {
        report.summary.push_back(NumberField("image_impedance_in_ohm", *f.imageIn));
        report.summary.push_back(NumberField("image_impedance_out_ohm", *f.imageOut));
    }
    AppendPowerSummary(report.summary, o);
    AppendPower(report.summary, o, parts, f.insertionLoss_dB);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    AppendToleranceFields(report.summary, BuildTopology(o.pad, parts), o.analysis, *o.series);
    AddPowerNotes(report, o);
    report.pad = {BuildTopology(o.pad, parts), PadTitle(o.pad) + " " + ImpedancesText(o.pad) + ", given values"};
    return report;
}

Report TableTopologyReport(const PadOptions& o) {
    const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
    const auto space = std::make_shared<const PartSpace>(*o.series, o.combine);
    Report report;
    report.title = PadTitle(o.pad) + "s " + ImpedancesText(o.pad) + MatchText(o.pad) +
                   (MatchText(o.pad).empty() ? "" : ",") + " with the best of " + SeriesText(o);
    report.summary = PadSummary(o);
    report.summary.push_back(TextField("series", std::string(o.series->name)));
    report.summary.push_back(FlagField("combine", o.combine));
    AppendPowerSummary(report.summary, o);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    report.rowsKey = "pads";
    const long rows = static_cast<long>(std::floor(TableSteps(from, to, step))) + 1;
    report.rows = [o, from, step, rows, space](const RowSink& sink) {
        const std::vector<std::string> names = PositionNames(o.pad);
        for (long i = 0; i < rows; ++i) {
            const double A = GridPoint(from, step, i);
            const PadParts design = DesignTopology(o.pad, A);
            Record row{NumberField("attenuation_dB", A).Shown("A", "dB", 7)};
            for (const std::string& name : names)
                row.push_back(
                    ResistanceField("exact_" + name + "_ohm", ValueOf(design, name)).Shown("exact " + name, "ohms", 9));
            const TopologyCandidate best = BestFoldedTopologyCandidates(o.pad, A, design, *space, 1).front();
            for (std::size_t p = 0; p < names.size(); ++p)
                row.push_back(
                    TextField(names[p] + "_parts", PartTextOf(*space, best.parts[p])).Shown(names[p], "", 12));
            Field error = NumberField("loss_error_dB", best.figures.insertionLoss_dB - A, 3).Shown("error", "dB", 9);
            row.push_back(error);
            row.push_back(NumberField("return_loss_in_dB", best.figures.returnLossIn_dB, 4).Shown("RL in", "dB", 6));
            row.push_back(NumberField("return_loss_out_dB", best.figures.returnLossOut_dB, 4).Shown("RL out", "dB", 6));
            const PadParts parts = WithParts(o.pad, design, best.parts);
            AppendPower(row, o, parts, best.figures.insertionLoss_dB, space.get(), &best.parts);
            AppendToleranceFields(row, WithPairsSplit(BuildTopology(o.pad, parts), names, best.parts, *space),
                                  o.analysis, *o.series);
            sink(row);
        }
    };
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
    return report;
}

std::string SpiceText(const PadOptions& o) {
    PadOptions pad = o;
    PadParts parts;
    std::string what;
    if (o.command == Command::Design) {
        parts = DesignOf(o);
        what = PadTitle(o.pad) + " of " + ShortestText(AttenuationOf(o)) + " dB " + ImpedancesText(o.pad) +
               MatchText(o.pad) + ", exact values";
    } else if (SymmetricPi(o)) {
        // The symmetric Pi's R2 stands for both shunts.
        parts = {{"R1", Element::Kind::Resistor, o.operands[0]},
                 {"R2", Element::Kind::Resistor, o.operands[1]},
                 {"R3", Element::Kind::Resistor, o.operands[1]}};
        what = PadTitle(o.pad) + " " + ImpedancesText(o.pad) + ", given values";
    } else {
        parts = GivenParts(o);
        what = PadTitle(o.pad) + " " + ImpedancesText(o.pad) + ", given values";
    }
    const Network built = BuildTopology(o.pad, parts);
    const Network network = o.analysis.parasitics ? WithParasitics(built, *o.analysis.parasitics) : built;
    std::vector<std::string> comment{"brenloc-pad: " + what};
    if (o.analysis.parasitics)
        comment.push_back("each resistor with " + ShortestText(o.analysis.parasitics->inductance_H) +
                          " H in series and " + ShortestText(o.analysis.parasitics->capacitance_F) + " F across");
    std::string pins;
    for (const std::string& pin : SpicePins(network))
        pins += " " + pin;
    comment.push_back("pins:" + pins + "; every return on node 0");
    if (SymmetricPi(o))
        comment.push_back("R2 and R3: the report's R2 at the input and at the output");
    return SpiceSubcircuit(network, "pad", comment);
}

std::string TopologyHelpText(Topology topology) {
    const TopologyInfo& info = InfoOf(topology);
    std::string text = std::string("--topology ") + info.name + ": " + info.title + "\n\n" + info.diagram + "\n";
    text += "Takes: " + std::string(info.unequalImpedances ? "--zin and --zout" : "--z0 only");
    if (info.balancedForm)
        text += ", --balanced";
    if (info.ways)
        text += ", --ways N";
    if (info.frequency)
        text += ", --freq HZ";
    if (QuarterWave(topology))
        text += ", --lumped";
    if (info.matchesChosenSide)
        text += ", --match in|out";
    text += ".\nanalyse takes";
    for (const std::string& name : PositionNames({topology}))
        text += " " + name;
    if (QuarterWave(topology))
        text += " ZL (the line's impedance)";
    if (info.analyseNote != nullptr)
        text += std::string("; ") + info.analyseNote;
    text += ".\n";
    return text;
}
