// SPDX-License-Identifier: MIT
#include "PadCommands.h"

#include "AnalysisFields.h"
#include "PadCandidates.h"
#include "PadDesign.h"
#include "PartNotation.h"
#include "PowerSummary.h"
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

// The dissipations, marked where a rating is given and exceeded.
void AppendPower(Record& row, const PadOptions& o, double R1, double R2, double insertionLoss_dB) {
    if (!o.power_dBm)
        return;
    const PadPower p = PadDissipation(*o.power_dBm, R1, R2, o.z0);
    // The output from the loss itself, which stays finite where the load's
    // share of a tiny power would round to nothing.
    row.push_back(NumberField("output_dBm", *o.power_dBm - insertionLoss_dB, 5).Shown("output", "dBm", 9, 1));
    const std::pair<const char*, double> powers[] = {
        {"P_R1_mW", p.R1_mW}, {"P_R2in_mW", p.R2in_mW}, {"P_R2out_mW", p.R2out_mW}};
    const char* headings[] = {"R1", "R2 in", "R2 out"};
    for (std::size_t i = 0; i < std::size(powers); ++i) {
        Field f = NumberField(powers[i].first, powers[i].second, 4).Shown(headings[i], "mW", 9, 1);
        f.markable = o.rating_W.has_value();
        f.marked = o.rating_W && powers[i].second / 1000.0 > *o.rating_W;
        row.push_back(f);
    }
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
    const auto space = std::make_shared<const PartSpace>(*o.series, o.combine);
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
    AppendPower(*report.exact, o, exact.R1, exact.R2, A);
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
    const RankedPairs ranked = reachable ? RankPairs(A, o.z0, *space, o.count, o.analysis) : RankedPairs{};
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
        AppendPower(row, o, pair.R1.ohms, pair.R2.ohms, pair.analysis.insertionLoss_dB);
        AppendToleranceFields(row, CandidateNetwork(*space, pair, o.z0), o.analysis, *o.series, A);
    }
    report.rows = BuiltRows(std::move(rows));
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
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
    return report;
}

Report TableReport(const PadOptions& o) {
    if (!SymmetricPi(o))
        return TableTopologyReport(o);
    const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
    const auto space = std::make_shared<const PartSpace>(*o.series, o.combine);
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
            const double A = GridPoint(from, step, i);
            const PadResistors exact = DesignPad(A, o.z0);
            const bool reachable = WithinValues(*space, exact.R1) && WithinValues(*space, exact.R2);
            Record row{NumberField("attenuation_dB", A).Shown("A", "dB", 7),
                       OhmsField("exact_R1_ohm", exact.R1).Shown("exact R1", "ohms", 8),
                       OhmsField("exact_R2_ohm", exact.R2).Shown("exact R2", "ohms", 8),
                       FlagField("reachable", reachable)};
            if (reachable) {
                const RankedPairs ranked = RankPairs(A, o.z0, *space, 1, o.analysis);
                const Candidate& best = ranked.pairs.front();
                AppendPair(row, CandidateFigures(*space, best), A, o, Layout::Table);
                AppendPower(row, o, best.R1.ohms, best.R2.ohms, best.analysis.insertionLoss_dB);
                AppendToleranceFields(row, CandidateNetwork(*space, best, o.z0), o.analysis, *o.series, A);
                if (o.analysis.rankByWorstCase)
                    row.push_back(FlagField("ranking_exact", ranked.proven));
            } else {
                AppendNoPair(row, Layout::Table);
                AppendPower(row, o, exact.R1, exact.R2, A);
            }
            sink(row);
        }
    };
    AddPowerNotes(report, o);
    AddToleranceTitles(report, o.analysis, *o.series);
    return report;
}

std::string WriteRequestedFiles(const PadOptions& o) {
    if (!o.analysis.touchstone)
        return {};
    if (!SymmetricPi(o))
        return WriteTopologyTouchstone(o);
    if (o.command == Command::Analyse) {
        const double R1 = o.operands[0], R2 = o.operands[1];
        return WriteTouchstone(o.analysis, PiPadNetwork(R1, R2, o.z0),
                               "Pi pad of R1 = " + ShortestText(R1) + " ohms and R2 = " + ShortestText(R2) +
                                   " ohms in " + ShortestText(o.z0) + " ohms");
    }
    // A design writes the standard pair it ranks first.
    const double A = o.operands[0];
    const PartSpace space(*o.series, o.combine);
    const PadResistors exact = DesignPad(A, o.z0);
    // Beyond the standard values, the exact design itself.
    if (!WithinValues(space, exact.R1) || !WithinValues(space, exact.R2))
        return WriteTouchstone(o.analysis, PiPadNetwork(exact.R1, exact.R2, o.z0),
                               "Pi pad of " + ShortestText(A) + " dB in " + ShortestText(o.z0) +
                                   " ohms, exact values: no standard part reaches them");
    const Candidate best = RankPairs(A, o.z0, space, 1, o.analysis).pairs.front();
    return WriteTouchstone(o.analysis, CandidateNetwork(space, best, o.z0),
                           "Pi pad of " + ShortestText(A) + " dB in " + ShortestText(o.z0) + " ohms: R1 " +
                               PartText(space, best.R1) + ", R2 " + PartText(space, best.R2) + " (" +
                               std::string(o.series->name) + ")");
}

namespace {

// An option's line of the help: the description wrapped at the help's width
// under the descriptions' column.
std::string OptionHelp(std::string_view option, std::string_view description) {
    constexpr std::size_t kColumn = 21, kWidth = 80;
    std::string text = "  " + std::string(option);
    text.resize(std::max(kColumn, text.size() + 2), ' ');
    std::size_t lineStart = 0;
    bool first = true;
    for (std::size_t at = 0; at < description.size();) {
        const std::size_t end = std::min(description.find(' ', at), description.size());
        const std::string_view word = description.substr(at, end - at);
        if (!first && text.size() - lineStart + 1 + word.size() > kWidth) {
            lineStart = text.size() + 1;
            text += "\n" + std::string(kColumn, ' ');
        } else if (!first) {
            text += ' ';
        }
        text += word;
        first = false;
        at = end + 1;
    }
    return text + "\n";
}

std::string SeriesTolerances() {
    std::string tolerances;
    for (const ESeries& series : AllSeries()) {
        char percent[16];
        std::snprintf(percent, sizeof percent, "%g", 100.0 * SeriesTolerance(series));
        tolerances += std::string(tolerances.empty() ? "" : ", ") + std::string(series.name) + " " + percent;
    }
    return tolerances;
}

}  // namespace

std::string HelpText() {
    const PadOptions defaults;
    return "Usage: brenloc-pad design DB [options]\n"
           "       brenloc-pad design --min-loss [options]\n"
           "       brenloc-pad analyse R1 R2 ... [options]\n"
           "       brenloc-pad table FROM TO STEP [options]\n"
           "       brenloc-pad steps DB... [--topology pi|t] [--summary] [options]\n"
           "       brenloc-pad --help --topology NAME\n"
           "Designs resistive attenuators (pads) of many topologies from standard resistor\n"
           "values.\n"
           "\n"
           "  design DB          exact values for DB decibels and the best standard sets\n"
           "  analyse R1 R2 ...  loss, return losses and VSWR of a pad of given resistors\n"
           "                     (the symmetric Pi: R1 R2; see --help --topology NAME)\n"
           "  table FROM TO STEP the best standard set for each attenuation from FROM to TO\n"
           "  steps DB...        a switched step attenuator, one pad a step, with the least\n"
           "                     worst error over every state; --summary: the worst ten\n"
           "\n" +
           OptionHelp("--topology NAME", TopologyNames(true)) + "  --z0 OHMS          system impedance, " +
           RangeText(kZ0Range) + " (default " + ShortestText(defaults.z0) +
           ")\n"
           "  --zin, --zout OHMS the input's and output's impedances where they may differ\n"
           "                     (pi, t, series, shunt); --z0 sets both\n"
           "  --balanced         pi and t with their series arms split between the two lines\n"
           "  --ways N           a splitter's outputs, " +
           std::to_string(MIN_WAYS) + " to " + std::to_string(MAX_WAYS) + " (default " +
           std::to_string(defaults.pad.ways) + ")\n" +
           "  --freq HZ          where a pad's lines are a quarter wave (default " +
           QuantityText(defaults.pad.frequency_Hz, kHertz) +
           ")\n"
           "  --lumped           a quarter-wave pad's line as its CLC equivalent at --freq\n"
           "  --min-loss         design the pad of the least loss between --zin and --zout\n"
           "  --series NAME      " +
           SeriesNames() + " (default " + std::string(defaults.series->name) +
           ")\n"
           "  --combine          also every two standard values in series or in parallel\n"
           "  --count N          sets a design lists, 1 to " +
           std::to_string(kMaxCount) + " (default " + std::to_string(defaults.count) + ")\n" +
           "  --power DBM        power a matched source delivers, " + RangeText(kPowerRange) +
           ";\n"
           "                     shows each resistor's dissipation and the load's power\n"
           "  --rating W         marks each resistor that dissipates more than W watts\n"
           "  --json, --csv      output for programs instead of the aligned table\n"
           "  --spice            the pad's SPICE subcircuit (design: exact; analyse: given)\n"
           "  --help, --version\n"
           "\n"
           "Real parts, for each set printed (pads of resistors):\n" +
           OptionHelp("--tolerance PCT",
                      "worst-case ranges of insertion and return loss for parts within PCT % "
                      "(default: " +
                          SeriesTolerances() + ")") +
           "  --monte-carlo N    also the 1, 50 and 99 % points of N random pads\n"
           "  --seed S           the Monte Carlo run's seed (default " +
           std::to_string(kDefaultSeed) +
           ")\n"
           "  --distribution D   uniform (default) or normal, the tolerance being 3 sigma\n"
           "  --rank-by worst-case  rank a Pi's pairs by their worst case within tolerance\n"
           "  --touchstone FILE  write the best set (design) or the pad (analyse) as a\n"
           "                     Touchstone 1.1 file (.s2p, .s3p, ...), RI, referred to Zin\n" +
           "  --sweep START STOP POINTS  its frequencies in Hz (k, M, G allowed;\n"
           "                     default " +
           RangeText({kDefaultFreqStart_Hz, kDefaultFreqStop_Hz, true, kHertz}) + ", " +
           std::to_string(defaults.analysis.freqPoints) + " points)\n" +
           "  --log              a logarithmic sweep\n"
           "  --parasitic SIZE   resistors' parasitics, in the file and in --spice netlists:\n"
           "                     0402, 0603, 0805, 1206, or L=<H>,C=<F>: L=0.4n,C=0.05p\n"
           "\n"
           "Sets rank by the insertion loss's error in nepers and the reflection\n"
           "coefficients taken together in quadrature (the symmetric Pi: the input's;\n"
           "every other pad: both ports'); at equal error fewer resistors, then the\n"
           "lower values in diagram order come first. Standard values run from\n"
           "0.1 ohm to the series' largest below 1 gigaohm; a symmetric Pi whose exact\n"
           "R1 or R2 lies outside them gets no pairs. Parts read 4.7k, 100k, 1M, 0.1;\n"
           "4.7k+220 in series, 10k||10k in parallel.\n"
           "Every number may take a sign and a prefix: f p n u m k M G T or meg (2.5k,\n"
           "10m); resistances also 2k2, 4R7, 220R and parts joined as above, and\n"
           "frequencies Hz (2.4G or 2.4GHz).\n"
           "Attenuations lie " +
           RangeText(kAttenuationRange) + ", and above the pad's minimum loss\n" +
           "between unequal impedances; analysed resistors from " + RangeText(kResistorRange) + ".\n" +
           "Bad arguments give a one-line message and exit status 2; an output that\n"
           "cannot be written, a one-line message and exit status 1.\n";
}
