// SPDX-License-Identifier: MIT
#include "TopologyCommands.h"

#include "AnalysisFields.h"
#include "PadCandidates.h"
#include "PadCommands.h"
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

// The pad's name, or its plural: the noun before any comma takes the "s"
// ("L pads, series arm first").
std::string PadTitle(const PadSpec& spec, bool plural = false) {
    const TopologyInfo& info = InfoOf(spec.topology);
    std::string title = info.title;
    if (plural)
        title.insert(std::min(title.find(','), title.size()), "s");
    if (info.ways)
        title = std::to_string(spec.ways) + "-way " + title;
    if (spec.balanced)
        title = "balanced " + title;
    if (spec.lumped)
        title += " with its line as L and C";
    return title;
}

std::string PadsTitle(const PadSpec& spec) { return PadTitle(spec, true); }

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

// Room for a row's usual fields, so that a row of a long table is not moved
// as it grows.
constexpr std::size_t kRowFields = 40;

// The summary's impedances: the topology and both ports, or the one Z0
// with the common names beside it for programs.
Record ImpedanceSummary(const PadOptions& o) {
    if (FormOf(o.pad).namesTopology)
        return PadSummary(o);
    Record summary{NumberField("z0_ohm", o.pad.zin), TextField("topology", InfoOf(o.pad.topology).name),
                   NumberField("zin_ohm", o.pad.zin), NumberField("zout_ohm", o.pad.zout)};
    for (std::size_t i = 1; i < summary.size(); ++i)
        summary[i].inAligned = false;
    return summary;
}

// Every resistor's dissipation and each load's power, marked where a
// rating is given and exceeded: by each physical part of a pair's values
// where combinations are offered (every arm a position's value is built
// into takes its parts, see PositionHolds).
void AppendPower(Record& row, const PadOptions& o, const PadParts& parts, double insertionLoss_dB,
                 const PartSpace* space = nullptr, const std::vector<Part>* chosen = nullptr) {
    if (!o.power_dBm)
        return;
    const TopologyPower power = PowerOf(o.pad, parts, *o.power_dBm);
    const std::vector<std::string> names = PositionNames(o.pad);
    row.push_back(NumberField("output_dBm", *o.power_dBm - insertionLoss_dB, 5).Shown("output", "dBm", 9, 1));
    // A share's key is its name without spaces: "R2 in" is P_R2in_mW.
    const auto key = [](std::string name) {
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    };
    for (const PowerShare& share : power.resistors) {
        std::optional<Part> part;
        for (std::size_t p = 0; chosen != nullptr && p < names.size() && p < chosen->size(); ++p)
            if (PositionHolds(names[p], share.name))
                part = (*chosen)[p];
        AppendDissipation(row, key(share.name), share.name, share.mW, space, part, o.rating_W);
    }
    if (!FormOf(o.pad).reportsLoads)
        return;
    for (const PowerShare& share : power.loads)
        row.push_back(NumberField("P_" + key(share.name) + "_mW", share.mW, 4).Shown(share.name, "mW", 9, 1));
}

// A figure of a set of parts, none where the pad has no such figure; a
// port the exact design matches by construction shows no reflection and
// its own impedance, whatever its last roundings give.
std::optional<double> FigureValue(Figure figure, const PadFigures& f, std::optional<double> A_dB, bool exact,
                                  const PadOptions& o) {
    const PadSpec& spec = o.pad;
    // A least-loss L matches both sides.
    const bool bothWays = o.minimumLoss && ChoosesMatchedSide(spec.topology);
    const bool matchedIn = exact && (MatchesInput(spec) || bothWays);
    const bool matchedOut = exact && (MatchesOutput(spec) || bothWays);
    const std::optional<double> imageIn = matchedIn ? spec.zin : f.imageIn;
    const std::optional<double> input = matchedIn ? spec.zin : f.inputIn;
    const auto error = [&](std::optional<double> z) -> std::optional<double> {
        if (!z)
            return std::nullopt;
        return (*z / spec.zin - 1.0) * 100.0;
    };
    switch (figure) {
        case Figure::Loss: return exact && A_dB ? *A_dB : f.insertionLoss_dB;
        case Figure::LossError:
            if (!A_dB)
                return std::nullopt;
            return exact ? 0.0 : f.insertionLoss_dB - *A_dB;
        case Figure::ReturnIn: return matchedIn ? INFINITY : f.returnLossIn_dB;
        case Figure::ReturnOut: return matchedOut ? INFINITY : f.returnLossOut_dB;
        case Figure::VswrIn: return f.vswrIn;
        case Figure::VswrOut: return f.vswrOut;
        case Figure::ImageIn: return imageIn;
        case Figure::ImageOut: return matchedOut ? spec.zout : f.imageOut;
        case Figure::ImageError: return error(imageIn);
        case Figure::ImageLoss: return f.imageLoss_dB;
        case Figure::InputIn: return input;
        case Figure::InputError: return error(input);
        case Figure::Isolation: return f.isolation_dB;
    }
    return std::nullopt;
}

// The figures the form's columns ask for, shown under their headings in
// a table (`shown`), or as a summary's plain fields.
void AppendFigures(Record& row, const std::vector<FigureColumn>& columns, const PadFigures& f,
                   std::optional<double> A_dB, bool exact, const PadOptions& o, bool shown) {
    for (const FigureColumn& column : columns) {
        const std::optional<double> value = FigureValue(column.figure, f, A_dB, exact, o);
        if (!value)
            continue;
        Field field = NumberField(column.key, *value, column.digits);
        if (shown && column.heading != nullptr && !column.alias)
            field.Shown(column.heading, column.unit, column.width);
        field.inAligned = !column.alias;
        row.push_back(std::move(field));
    }
}

// The first resistor of a design that no standard part reaches.
const PadPart* Unreached(const PartSpace& space, const PadParts& design) {
    for (const PadPart& part : design)
        if (part.kind == Element::Kind::Resistor && !WithinValues(space, part.value))
            return &part;
    return nullptr;
}

std::string ValuesText(const PartSpace& space) {
    return std::string(space.series().name) + " values run from " + OhmsText(space.lowestValue(), 3) + " to " +
           OhmsText(space.highestValue(), 3) + " ohms";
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

std::shared_ptr<const PartSpace> OfferedParts(const PadOptions& o) {
    return std::make_shared<const PartSpace>(*o.series, o.combine, kStandardDecades,
                                             ToleranceInForce(o.analysis, *o.series) / 100.0);
}

// FROM + i STEP to 15 digits, so that steps of 0.1 give the attenuations as typed.
double GridPoint(double from, double step, long i) {
    const std::string text = RoundedText(from + static_cast<double>(i) * step, 15);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::min(value, kAttenuationRange.high);
}

Report DesignReport(const PadOptions& o) {
    const ReportForm& form = FormOf(o.pad);
    const double A = AttenuationOf(o);
    const PadParts design = DesignOf(o);
    const auto space = OfferedParts(o);
    const PadPart* unreached = form.reportsReach ? Unreached(*space, design) : nullptr;
    Report report;
    report.title = PadTitle(o.pad) + " of " + RoundedText(A, 6) + " dB " + ImpedancesText(o.pad) + MatchText(o.pad) +
                   ", " + SeriesText(o);
    report.summary = ImpedanceSummary(o);
    report.summary.insert(report.summary.begin() + (form.namesTopology ? 1 : 0), NumberField("attenuation_dB", A));
    if (form.namesTopology) {
        report.summary.push_back(NumberField("minimum_loss_dB", MinimumLoss_dB(o.pad)));
        report.summary.push_back(FlagField("minimum_loss_design", o.minimumLoss));
    }
    report.summary.push_back(TextField("series", std::string(o.series->name)));
    report.summary.push_back(FlagField("combine", o.combine));
    report.summary.push_back(IntegerField("count", o.count));
    AppendPowerSummary(report.summary, o);
    report.exact = Record{TextField(form.set, "exact").Shown(form.set, "")};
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
    AppendFigures(*report.exact, form.design, exactFigures, A, true, o, true);
    AppendPower(*report.exact, o, design, A, space.get());
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    AppendToleranceFields(*report.exact, BuildTopology(o.pad, design), o.analysis, *o.series, A);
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
    if (form.reportsReach) {
        report.summary.push_back(FlagField("reachable", unreached == nullptr));
        if (unreached != nullptr)
            report.notes.push_back("No standard part reaches " + unreached->name + " = " +
                                   OhmsText(unreached->value, 6) + " ohms: " + ValuesText(*space) + ".");
    }
    report.rowsKey = std::string(form.set) + "s";
    report.measureRows = true;
    // The sets are built once, their Monte Carlo runs among them: the aligned
    // table reads the rows once for each block.
    const std::vector<std::string> names = PositionNames(o.pad);
    const RankedSets ranked =
        unreached == nullptr ? RankSets(o.pad, A, design, *space, o.count, o.analysis, o.search) : RankedSets{};
    if (o.analysis.rankByWorstCase)
        report.summary.push_back(FlagField("ranking_exact", ranked.proven));
    if (const std::string note = UnprovenRankingNote(ranked); !note.empty())
        report.notes.push_back(note);
    const std::vector<std::size_t> mirror = MirrorOf(o.pad);
    if (!mirror.empty()) {
        report.exact->push_back(FlagField("either_way_round", false));
        report.exact->back().inJson = false;
    }
    std::vector<Record> rows;
    bool turnedAny = false;
    for (std::size_t i = 0; i < ranked.sets.size(); ++i) {
        const TopologyCandidate& set = ranked.sets[i];
        Record& row = rows.emplace_back(Record{IntegerField(form.set, static_cast<long>(i + 1)).Shown(form.set, "")});
        row.reserve(kRowFields);
        row.front().column->right = false;  // a label, like "exact" above it
        if (!mirror.empty()) {
            row.push_back(FlagField("either_way_round", set.eitherWayRound));
            if (set.eitherWayRound)
                row.front().footnote = kEitherWayRound;
            turnedAny = turnedAny || set.eitherWayRound;
        }
        for (std::size_t p = 0; p < names.size(); ++p) {
            row.push_back(ResistanceField(names[p] + "_ohm", set.parts[p].ohms).Shown(names[p], "ohms"));
            row.push_back(
                TextField(names[p] + "_parts", PartTextOf(*space, set.parts[p])).Shown(names[p] + " parts", ""));
        }
        const PadParts parts = WithParts(o.pad, design, set.parts);
        AppendFigures(row, form.design, set.figures, A, false, o, true);
        AppendPower(row, o, parts, set.figures.insertionLoss_dB, space.get(), &set.parts);
        if (o.analysis.WantsTolerance())
            AppendToleranceFields(row, WithPairsSplit(BuildTopology(o.pad, parts), names, set.parts, *space),
                                  o.analysis, *o.series, A);
    }
    report.rows = BuiltRows(std::move(rows));
    if (exactFigures.isolation_dB)
        report.notes.push_back(IsolationNote(exactFigures, ranked.sets));
    if (turnedAny)
        report.notes.push_back(std::string(kEitherWayRound) + " either way round: the set turned round (" +
                               MirrorText(names, mirror) + ") is the same pad, not listed again.");
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
    const std::string padText =
        PadTitle(o.pad) + " of " + RoundedText(A, 6) + " dB " + ImpedancesText(o.pad) + MatchText(o.pad);
    for (const TopologyCandidate& set : ranked.sets) {
        std::string partsText;
        for (std::size_t p = 0; p < names.size(); ++p)
            partsText += (p == 0 ? ": " : ", ") + names[p] + " " + PartTextOf(*space, set.parts[p]);
        const Network built = BuildTopology(o.pad, WithParts(o.pad, design, set.parts));
        report.sets.push_back({WithPairsSplit(built, names, set.parts, *space),
                               padText + partsText + " (" + std::string(o.series->name) + ")"});
    }
    report.exactPad = {BuildTopology(o.pad, design), padText + ", exact values"};
    if (ranked.sets.empty())  // beyond the standard values, the exact design itself
        report.pad = {BuildTopology(o.pad, design), padText + ", exact values: no standard part reaches them"};
    else
        report.pad = report.sets.front();
    return report;
}

Report AnalyseReport(const PadOptions& o) {
    const ReportForm& form = FormOf(o.pad);
    const PadParts parts = GivenParts(o);
    const PadFigures f = AnalyseTopology(o.pad, parts);
    Report report;
    std::vector<std::string> values;
    for (const PadPart& part : parts) {
        if (part.kind == Element::Kind::Resistor || part.kind == Element::Kind::Line)
            values.push_back(part.name + " = " + ShortestText(part.value) + " ohms");
    }
    std::string listed;
    for (std::size_t i = 0; i < values.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == values.size() ? form.lastJoin : ", ") + values[i];
    report.title = PadTitle(o.pad) + " of " + listed + " " + ImpedancesText(o.pad);
    report.summary = form.namesTopology ? PadSummary(o) : Record{};
    for (const PadPart& part : parts)
        report.summary.push_back(NumberField(KeyOf(part), part.value));
    if (!form.namesTopology) {
        const Record impedances = ImpedanceSummary(o);
        report.summary.insert(report.summary.end(), impedances.begin(), impedances.end());
    }
    AppendFigures(report.summary, form.analysis, f, std::nullopt, false, o, false);
    AppendPowerSummary(report.summary, o);
    AppendPower(report.summary, o, parts, f.insertionLoss_dB);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    AppendToleranceFields(report.summary, BuildTopology(o.pad, parts), o.analysis, *o.series);
    AddPowerNotes(report, o);
    report.pad = {BuildTopology(o.pad, parts), PadTitle(o.pad) + " " + ImpedancesText(o.pad) + ", given values"};
    return report;
}

Report TableReport(const PadOptions& o) {
    const ReportForm& form = FormOf(o.pad);
    const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
    const auto space = OfferedParts(o);
    Report report;
    report.title = PadsTitle(o.pad) + " " + ImpedancesText(o.pad) + MatchText(o.pad) +
                   (MatchText(o.pad).empty() ? "" : ",") + " with the best of " + SeriesText(o);
    report.summary = ImpedanceSummary(o);
    report.summary.push_back(TextField("series", std::string(o.series->name)));
    report.summary.push_back(FlagField("combine", o.combine));
    AppendPowerSummary(report.summary, o);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    report.rowsKey = "pads";
    if (form.reportsReach)
        report.absentNote = "-: no standard part reaches the exact values; " + ValuesText(*space);
    // Rows at FROM + i STEP, not summed up step by step.
    const long rows = static_cast<long>(std::floor(TableSteps(from, to, step))) + 1;
    report.rows = [o, from, step, rows, space, shape = &form](const RowSink& sink) {
        const ReportForm& form = *shape;
        const std::vector<std::string> names = PositionNames(o.pad);
        // A single value takes at most five characters (988M, 1.02k), a pair
        // of them twelve (1.02k||1.01k).
        const int partsWidth = o.combine ? 12 : 5;
        for (long i = 0; i < rows; ++i) {
            if (o.search.progress)
                o.search.progress("row " + std::to_string(i + 1) + " of " + std::to_string(rows));
            const double A = GridPoint(from, step, i);
            const PadParts design = DesignTopology(o.pad, A);
            Record row{NumberField("attenuation_dB", A).Shown("A", "dB", 7)};
            row.reserve(kRowFields);
            for (const std::string& name : names)
                row.push_back(ResistanceField("exact_" + name + "_ohm", ValueOf(design, name))
                                  .Shown("exact " + name, "ohms", form.exactWidth));
            const bool reachable = !form.reportsReach || Unreached(*space, design) == nullptr;
            if (form.reportsReach)
                row.push_back(FlagField("reachable", reachable));
            if (!reachable) {
                for (const std::string& name : names) {
                    if (form.tableKeepsValues)
                        row.push_back(AbsentField(name + "_ohm", true));
                    row.push_back(AbsentField(name + "_parts", false).Shown(name + " parts", "", partsWidth));
                }
                for (const FigureColumn& column : form.table) {
                    Field absent = AbsentField(column.key, true);
                    if (column.heading != nullptr)
                        absent.Shown(column.heading, column.unit, column.width);
                    row.push_back(std::move(absent));
                }
                AppendPower(row, o, design, A, space.get());
                sink(row);
                continue;
            }
            const RankedSets ranked = RankSets(o.pad, A, design, *space, 1, o.analysis, o.search);
            const TopologyCandidate& best = ranked.sets.front();
            for (std::size_t p = 0; p < names.size(); ++p) {
                if (form.tableKeepsValues)
                    row.push_back(ResistanceField(names[p] + "_ohm", best.parts[p].ohms));
                row.push_back(TextField(names[p] + "_parts", PartTextOf(*space, best.parts[p]))
                                  .Shown(names[p] + " parts", "", partsWidth));
            }
            AppendFigures(row, form.table, best.figures, A, false, o, true);
            const PadParts parts = WithParts(o.pad, design, best.parts);
            AppendPower(row, o, parts, best.figures.insertionLoss_dB, space.get(), &best.parts);
            if (o.analysis.WantsTolerance())
                AppendToleranceFields(row, WithPairsSplit(BuildTopology(o.pad, parts), names, best.parts, *space),
                                      o.analysis, *o.series, A);
            if (o.analysis.rankByWorstCase)
                row.push_back(FlagField("ranking_exact", ranked.proven));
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
               ", exact values";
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
    if (const char* note = FormOf(o.pad).netlistNote)
        comment.push_back(note);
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
