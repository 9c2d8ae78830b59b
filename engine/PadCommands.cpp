// SPDX-License-Identifier: MIT
#include "PadCommands.h"

#include "AnalysisFields.h"
#include "PadCandidates.h"
#include "PadDesign.h"
#include "PartNotation.h"
#include "PartPower.h"
#include "PowerSummary.h"
#include "Quantities.h"
#include "WorstCaseRanking.h"
#include "TopologyCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// A pair's figures, whether it is built from parts or is the exact pad.
struct PairFigures {
    double R1, R2;
    std::string R1parts, R2parts;
    double insertionLoss_dB, returnLoss_dB, imageImpedance;
};

// The fields of a pair and where each shows: a design has room for the
// values and the loss, a table's row for the parts and the errors only.
enum class Layout { Design, Table };

struct PairField {
    const char* key;
    const char* heading;  // nullptr: not in that layout's aligned table
    const char* unit;
    int digits;
    int tableWidth;
    bool inTable;
};

constexpr PairField kPairFields[] = {
    {"R1_ohm", "R1", "ohms", 6, 0, false},
    {"R1_parts", "R1 parts", "", 0, 12, true},
    {"R2_ohm", "R2", "ohms", 6, 0, false},
    {"R2_parts", "R2 parts", "", 0, 12, true},
    {"insertion_loss_dB", "loss", "dB", 6, 0, false},
    {"loss_error_dB", "error", "dB", 3, 9, true},
    {"return_loss_dB", "return", "dB", 4, 6, true},
    {"image_impedance_ohm", nullptr, "", 6, 0, false},
    {"impedance_error_pct", "Zi error", "%", 3, 9, true},
};

Field Placed(Field f, const PairField& spec, Layout layout) {
    if (spec.heading != nullptr && (layout == Layout::Design || spec.inTable))
        f.Shown(spec.heading, spec.unit, layout == Layout::Table ? spec.tableWidth : 0);
    return f;
}

void AppendPair(Record& row, const PairFigures& p, double A_dB, const PadOptions& o, Layout layout) {
    const double values[] = {p.R1,
                             0.0,
                             p.R2,
                             0.0,
                             p.insertionLoss_dB,
                             p.insertionLoss_dB - A_dB,
                             p.returnLoss_dB,
                             p.imageImpedance,
                             (p.imageImpedance / o.z0 - 1.0) * 100.0};
    for (std::size_t i = 0; i < std::size(kPairFields); ++i) {
        const PairField& spec = kPairFields[i];
        const std::string& parts = i == 1 ? p.R1parts : p.R2parts;
        Field f = spec.digits == 0                   ? TextField(spec.key, parts)
                  : std::string(spec.unit) == "ohms" ? OhmsField(spec.key, values[i], spec.digits)
                                                     : NumberField(spec.key, values[i], spec.digits);
        row.push_back(Placed(f, spec, layout));
    }
}

// A row whose exact values no standard part reaches: the pair's fields absent.
void AppendNoPair(Record& row, Layout layout) {
    for (const PairField& spec : kPairFields)
        row.push_back(Placed(AbsentField(spec.key, spec.digits != 0), spec, layout));
}

// The dissipations, marked where a rating is given and exceeded: by each
// physical part of a pair's values where combinations are offered.
void AppendPower(Record& row, const PadOptions& o, double R1, double R2, double insertionLoss_dB,
                 const PartSpace* space = nullptr, const Candidate* pair = nullptr) {
    if (!o.power_dBm)
        return;
    const PadPower p = PadDissipation(*o.power_dBm, R1, R2, o.z0);
    // The output from the loss itself, which stays finite where the load's
    // share of a tiny power would round to nothing.
    row.push_back(NumberField("output_dBm", *o.power_dBm - insertionLoss_dB, 5).Shown("output", "dBm", 9, 1));
    const std::optional<Part> R1part = pair ? std::optional(pair->R1) : std::nullopt;
    const std::optional<Part> R2part = pair ? std::optional(pair->R2) : std::nullopt;
    AppendDissipation(row, "R1", "R1", p.R1_mW, space, R1part, o.rating_W);
    AppendDissipation(row, "R2in", "R2 in", p.R2in_mW, space, R2part, o.rating_W);
    AppendDissipation(row, "R2out", "R2 out", p.R2out_mW, space, R2part, o.rating_W);
}

// The exact pad's own figures: matched by construction, whatever the last
// roundings of its resistors would show.
PairFigures ExactFigures(const PadResistors& exact, double A_dB, double Z0) {
    return {exact.R1, exact.R2, "exact", "exact", A_dB, std::numeric_limits<double>::infinity(), Z0};
}

PairFigures CandidateFigures(const PartSpace& space, const Candidate& c) {
    return {c.R1.ohms,
            c.R2.ohms,
            PartText(space, c.R1),
            PartText(space, c.R2),
            c.analysis.insertionLoss_dB,
            c.analysis.returnLoss_dB,
            c.analysis.imageImpedance};
}

std::string ValuesText(const PartSpace& space) {
    return std::string(space.series().name) + " values run from " + OhmsText(space.lowestValue(), 3) + " to " +
           OhmsText(space.highestValue(), 3) + " ohms";
}

}  // namespace

Report DesignReport(const PadOptions& o) {
    if (!SymmetricPi(o))
        return DesignTopologyReport(o);
    const double A = o.operands[0];
    const PadResistors exact = DesignPad(A, o.z0);
    const auto space = OfferedParts(o);
    const bool reachable = WithinValues(*space, exact.R1) && WithinValues(*space, exact.R2);
    Report report;
    report.title = "Pi pad of " + ShortestText(A) + " dB in " + ShortestText(o.z0) + " ohms, " + SeriesText(o);
    report.summary = {NumberField("attenuation_dB", A), NumberField("z0_ohm", o.z0),
                      TextField("series", std::string(o.series->name)), FlagField("combine", o.combine),
                      IntegerField("count", o.count)};
    AppendPowerSummary(report.summary, o);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    report.summary.push_back(FlagField("reachable", reachable));
    report.exact = Record{TextField("pair", "exact").Shown("pair", "")};
    report.exact->front().inJson = false;
    const PairFigures exactFigures = ExactFigures(exact, A, o.z0);
    AppendPair(*report.exact, exactFigures, A, o, Layout::Design);
    AppendPower(*report.exact, o, exact.R1, exact.R2, A, space.get());
    AppendToleranceFields(*report.exact, PiPadNetwork(exact.R1, exact.R2, o.z0), o.analysis, *o.series, A);
    if (!reachable) {
        const bool first = !WithinValues(*space, exact.R1);
        report.notes.push_back(std::string("No standard part reaches ") + (first ? "R1 = " : "R2 = ") +
                               OhmsText(first ? exact.R1 : exact.R2, 6) + " ohms: " + ValuesText(*space) + ".");
    }
    report.rowsKey = "pairs";
    report.measureRows = true;
    // A design's few rows are built once here, its Monte Carlo runs among
    // them: the aligned table reads the rows once for each block.
    const RankedPairs ranked = reachable ? RankPairs(A, o.z0, *space, o.count, o.analysis, o.search) : RankedPairs{};
    if (o.analysis.rankByWorstCase)
        report.summary.push_back(FlagField("ranking_exact", ranked.proven));
    if (const std::string note = UnprovenRankingNote(ranked); !note.empty())
        report.notes.push_back(note);
    std::vector<Record> rows;
    for (std::size_t i = 0; i < ranked.pairs.size(); ++i) {
        const Candidate& pair = ranked.pairs[i];
        Record& row = rows.emplace_back(Record{IntegerField("pair", static_cast<long>(i + 1)).Shown("pair", "")});
        row.front().column->right = false;  // a label, like "exact" above it
        AppendPair(row, CandidateFigures(*space, pair), A, o, Layout::Design);
        AppendPower(row, o, pair.R1.ohms, pair.R2.ohms, pair.analysis.insertionLoss_dB, space.get(), &pair);
        AppendToleranceFields(row, CandidateNetwork(*space, pair, o.z0), o.analysis, *o.series, A);
    }
    const std::string padText = "Pi pad of " + ShortestText(A) + " dB in " + ShortestText(o.z0) + " ohms";
    for (const Candidate& pair : ranked.pairs)
        report.sets.push_back({CandidateNetwork(*space, pair, o.z0), padText + ": R1 " + PartText(*space, pair.R1) +
                                                                         ", R2 " + PartText(*space, pair.R2) + " (" +
                                                                         std::string(o.series->name) + ")"});
    report.exactPad = {PiPadNetwork(exact.R1, exact.R2, o.z0), padText + ", exact values"};
    report.rows = BuiltRows(std::move(rows));
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
    if (ranked.pairs.empty())  // beyond the standard values, the exact design itself
        report.pad = {PiPadNetwork(exact.R1, exact.R2, o.z0),
                      padText + ", exact values: no standard part reaches them"};
    else
        report.pad = report.sets.front();
    return report;
}

Report AnalyseReport(const PadOptions& o) {
    if (!SymmetricPi(o))
        return AnalyseTopologyReport(o);
    const double R1 = o.operands[0], R2 = o.operands[1];
    const PadAnalysis a = AnalysePad(R1, R2, o.z0);
    Report report;
    report.title = "Pi pad of R1 = " + ShortestText(R1) + " ohms and R2 = " + ShortestText(R2) + " ohms in " +
                   ShortestText(o.z0) + " ohms";
    report.summary = {NumberField("R1_ohm", R1),
                      NumberField("R2_ohm", R2),
                      NumberField("z0_ohm", o.z0),
                      NumberField("image_attenuation_dB", a.imageAttenuation_dB),
                      NumberField("image_impedance_ohm", a.imageImpedance),
                      NumberField("insertion_loss_dB", a.insertionLoss_dB),
                      NumberField("return_loss_dB", a.returnLoss_dB, 4),
                      NumberField("vswr", a.vswr)};
    AppendPowerSummary(report.summary, o);
    AppendPower(report.summary, o, R1, R2, a.insertionLoss_dB);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    AppendToleranceFields(report.summary, PiPadNetwork(R1, R2, o.z0), o.analysis, *o.series);
    AddPowerNotes(report, o);
    report.pad = {PiPadNetwork(R1, R2, o.z0), report.title};
    return report;
}

Report TableReport(const PadOptions& o) {
    if (!SymmetricPi(o))
        return TableTopologyReport(o);
    const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
    const auto space = OfferedParts(o);
    Report report;
    report.title = "Pi pads in " + ShortestText(o.z0) + " ohms with the best of " + SeriesText(o);
    report.summary = {NumberField("z0_ohm", o.z0), TextField("series", std::string(o.series->name)),
                      FlagField("combine", o.combine)};
    AppendPowerSummary(report.summary, o);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    report.rowsKey = "pads";
    report.absentNote = "-: no standard part reaches the exact values; " + ValuesText(*space);
    // Rows at FROM + i STEP, not summed up step by step.
    const long rows = static_cast<long>(std::floor(TableSteps(from, to, step))) + 1;
    report.rows = [o, from, step, rows, space](const RowSink& sink) {
        for (long i = 0; i < rows; ++i) {
            if (o.search.progress)
                o.search.progress("row " + std::to_string(i + 1) + " of " + std::to_string(rows));
            const double A = GridPoint(from, step, i);
            const PadResistors exact = DesignPad(A, o.z0);
            const bool reachable = WithinValues(*space, exact.R1) && WithinValues(*space, exact.R2);
            Record row{NumberField("attenuation_dB", A).Shown("A", "dB", 7),
                       OhmsField("exact_R1_ohm", exact.R1).Shown("exact R1", "ohms", 8),
                       OhmsField("exact_R2_ohm", exact.R2).Shown("exact R2", "ohms", 8),
                       FlagField("reachable", reachable)};
            if (reachable) {
                const RankedPairs ranked = RankPairs(A, o.z0, *space, 1, o.analysis, o.search);
                const Candidate& best = ranked.pairs.front();
                AppendPair(row, CandidateFigures(*space, best), A, o, Layout::Table);
                AppendPower(row, o, best.R1.ohms, best.R2.ohms, best.analysis.insertionLoss_dB, space.get(), &best);
                AppendToleranceFields(row, CandidateNetwork(*space, best, o.z0), o.analysis, *o.series, A);
                if (o.analysis.rankByWorstCase)
                    row.push_back(FlagField("ranking_exact", ranked.proven));
            } else {
                AppendNoPair(row, Layout::Table);
                AppendPower(row, o, exact.R1, exact.R2, A, space.get());
            }
            sink(row);
        }
    };
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
    return report;
}

std::vector<std::string> AnalysedOperands(const PadOptions& o) {
    if (SymmetricPi(o))
        return {"R1", "R2"};
    std::vector<std::string> names = PositionNames(o.pad);
    if (QuarterWave(o.pad.topology))
        names.push_back("ZL");
    return names;
}

std::string ToleranceProblem(const PadOptions& o) {
    if (!o.analysis.WantsTolerance() || SymmetricPi(o))
        return {};
    const TopologyInfo& info = InfoOf(o.pad.topology);
    if (o.analysis.rankByWorstCase)
        return "--rank-by: worst-case ranking is for the symmetric Pi so far";
    if (info.frequency)
        return std::string("--tolerance: --topology ") + info.name +
               " holds lines; tolerances are for pads of resistors";
    if (info.ways && o.pad.ways > kMaxToleranceWays)
        return std::string("--tolerance: a ") + info.name + " of up to " + std::to_string(kMaxToleranceWays) + " ways";
    return {};
}

std::string WriteRequestedFiles(const PadOptions& o, const Report& report) {
    if (!o.analysis.touchstone || !report.pad)
        return {};
    return WriteTouchstone(o.analysis, report.pad->network, report.pad->description);
}
