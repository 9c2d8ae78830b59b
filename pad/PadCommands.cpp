// SPDX-License-Identifier: MIT
#include "PadCommands.h"

#include "AnalysisFields.h"
#include "PadCandidates.h"
#include "WorstCaseRanking.h"
#include "PadDesign.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string PartText(const PartSpace& space, const Part& part) {
    switch (part.join) {
        case Part::Join::Series:
            return ShortestText(space.value(part.larger)) + "+" + ShortestText(space.value(part.smaller));
        case Part::Join::Parallel:
            return ShortestText(space.value(part.larger)) + "||" + ShortestText(space.value(part.smaller));
        case Part::Join::Single: break;
    }
    return ShortestText(part.ohms);
}

// The dissipations, marked where a rating is given and exceeded.
void AppendPower(Record& row, const PadOptions& o, double R1, double R2) {
    if (!o.power_dBm)
        return;
    const PadPower p = PadDissipation(*o.power_dBm, R1, R2, o.z0);
    row.push_back(NumberField("output_dBm", 10.0 * std::log10(p.output_mW), 5));
    for (auto [key, mW] : {std::pair{"P_R1_mW", p.R1_mW}, {"P_R2in_mW", p.R2in_mW}, {"P_R2out_mW", p.R2out_mW}}) {
        Field f = NumberField(key, mW, 4);
        f.markable = o.rating_W.has_value();
        f.marked = o.rating_W && mW / 1000.0 > *o.rating_W;
        row.push_back(f);
    }
}

void AppendPowerSummary(Report& report, const PadOptions& o) {
    if (o.power_dBm)
        report.summary.push_back(NumberField("power_dBm", *o.power_dBm));
    if (o.rating_W)
        report.summary.push_back(NumberField("rating_W", *o.rating_W));
}

// Explains the mark, when anything carries it.
void AddRatingNote(Report& report, const PadOptions& o) {
    bool marked = false;
    for (const Record& record : report.rows)
        for (const Field& f : record)
            marked = marked || f.marked;
    for (const Field& f : report.summary)
        marked = marked || f.marked;
    if (marked)
        report.footnote = "! dissipates more than the rating of " + ShortestText(*o.rating_W) + " W";
}

// A further line for the footnote, when there is one.
void AddNote(Report& report, const std::string& note) {
    if (!note.empty())
        report.footnote += (report.footnote.empty() ? "" : "\n") + note;
}

// FROM + i STEP to 15 digits, so that steps of 0.1 give the attenuations as typed.
double GridPoint(double from, double step, long i) {
    const std::string text = RoundedText(from + static_cast<double>(i) * step, 15);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void AppendAnalysis(Record& row, const PadAnalysis& a, double A_dB, double Z0) {
    row.push_back(NumberField("insertion_loss_dB", a.insertionLoss_dB));
    row.push_back(NumberField("loss_error_dB", a.insertionLoss_dB - A_dB, 3));
    row.push_back(NumberField("return_loss_dB", a.returnLoss_dB, 4));
    row.push_back(NumberField("image_impedance_ohm", a.imageImpedance));
    row.push_back(NumberField("impedance_error_pct", (a.imageImpedance / Z0 - 1.0) * 100.0, 3));
}

// A resistor pair's fields after the row's leading ones: the values and
// their parts, how the pair behaves and what it dissipates.
void AppendPair(Record& row, double R1, const std::string& R1parts, double R2, const std::string& R2parts,
                const PadAnalysis& a, double A_dB, const PadOptions& o) {
    row.insert(row.end(), {NumberField("R1_ohm", R1), TextField("R1_parts", R1parts), NumberField("R2_ohm", R2),
                           TextField("R2_parts", R2parts)});
    AppendAnalysis(row, a, A_dB, o.z0);
    AppendPower(row, o, R1, R2);
}

void AppendCandidate(Record& row, const PartSpace& space, const Candidate& c, double A_dB, const PadOptions& o) {
    AppendPair(row, c.R1.ohms, PartText(space, c.R1), c.R2.ohms, PartText(space, c.R2), c.analysis, A_dB, o);
}

// The pairs a design lists after its exact values.
constexpr int kDesignPairs = 5;

}  // namespace

Report DesignReport(const PadOptions& o) {
    const double A = o.operands[0];
    Report report;
    report.title = "Pi pad of " + ShortestText(A) + " dB in " + ShortestText(o.z0) + " ohms, " +
                   std::string(o.series->name) + (o.combine ? " values and pairs of them" : " values");
    report.summary = {NumberField("attenuation_dB", A), NumberField("z0_ohm", o.z0),
                      TextField("series", std::string(o.series->name)), TextField("combine", o.combine ? "yes" : "no")};
    AppendPowerSummary(report, o);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    report.rowsKey = "pairs";
    // The exact values first, made of no standard parts.
    const PadResistors exact = DesignPad(A, o.z0);
    Record& exactRow = report.rows.emplace_back(Record{TextField("pair", "exact")});
    AppendPair(exactRow, exact.R1, "exact", exact.R2, "exact", AnalysePad(exact.R1, exact.R2, o.z0), A, o);
    AppendToleranceFields(exactRow, PiPadNetwork(exact.R1, exact.R2, o.z0), o.analysis, *o.series);
    AppendWorstCaseScore(exactRow, PiPadNetwork(exact.R1, exact.R2, o.z0), A, o.analysis, *o.series);
    const PartSpace space(*o.series, o.combine);
    const RankedPairs ranked = RankPairs(A, o.z0, space, kDesignPairs, o.analysis);
    for (std::size_t i = 0; i < ranked.pairs.size(); ++i) {
        Record& row = report.rows.emplace_back(Record{TextField("pair", std::to_string(i + 1))});
        AppendCandidate(row, space, ranked.pairs[i], A, o);
        const Network pad = CandidateNetwork(space, ranked.pairs[i], o.z0);
        AppendToleranceFields(row, pad, o.analysis, *o.series);
        AppendWorstCaseScore(row, pad, A, o.analysis, *o.series);
    }
    if (o.analysis.rankByWorstCase)
        report.summary.push_back(TextField("ranking_exact", ranked.proven ? "yes" : "no"));
    AddRatingNote(report, o);
    AddNote(report, UnprovenRankingNote(ranked));
    return report;
}

Report AnalyseReport(const PadOptions& o) {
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
    AppendPower(report.summary, o, R1, R2);
    if (o.rating_W)
        report.summary.push_back(NumberField("rating_W", *o.rating_W));
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    AppendToleranceFields(report.summary, PiPadNetwork(R1, R2, o.z0), o.analysis, *o.series);
    AddRatingNote(report, o);
    return report;
}

Report TableReport(const PadOptions& o) {
    const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
    Report report;
    report.title = "Pi pads in " + ShortestText(o.z0) + " ohms with the best " + std::string(o.series->name) +
                   (o.combine ? " values or pairs of them" : " values");
    report.summary = {NumberField("z0_ohm", o.z0), TextField("series", std::string(o.series->name)),
                      TextField("combine", o.combine ? "yes" : "no")};
    AppendPowerSummary(report, o);
    AppendToleranceSummary(report.summary, o.analysis, *o.series);
    report.rowsKey = "pads";
    // Rows at FROM + i STEP, not summed up step by step.
    const long rows = static_cast<long>(std::floor(TableSteps(from, to, step))) + 1;
    const PartSpace space(*o.series, o.combine);
    RankedPairs unproven;  // the last row whose worst-case ranking stopped at its limit
    for (long i = 0; i < rows; ++i) {
        const double A = std::min(GridPoint(from, step, i), kMaxAttenuationDb);
        const PadResistors exact = DesignPad(A, o.z0);
        const RankedPairs ranked = RankPairs(A, o.z0, space, 1, o.analysis);
        Record& row =
            report.rows.emplace_back(Record{NumberField("attenuation_dB", A), NumberField("exact_R1_ohm", exact.R1),
                                            NumberField("exact_R2_ohm", exact.R2)});
        AppendCandidate(row, space, ranked.pairs.front(), A, o);
        const Network pad = CandidateNetwork(space, ranked.pairs.front(), o.z0);
        AppendToleranceFields(row, pad, o.analysis, *o.series);
        AppendWorstCaseScore(row, pad, A, o.analysis, *o.series);
        if (!ranked.proven)
            unproven = ranked;
    }
    AddRatingNote(report, o);
    AddNote(report, UnprovenRankingNote(unproven));
    return report;
}

std::string WriteRequestedFiles(const PadOptions& o) {
    if (!o.analysis.touchstone)
        return {};
    if (o.command == Command::Analyse) {
        const double R1 = o.operands[0], R2 = o.operands[1];
        return WriteTouchstone(o.analysis, PiPadNetwork(R1, R2, o.z0),
                               "Pi pad of R1 = " + ShortestText(R1) + " ohms and R2 = " + ShortestText(R2) +
                                   " ohms in " + ShortestText(o.z0) + " ohms");
    }
    // A design writes the standard pair it ranks first.
    const double A = o.operands[0];
    const PartSpace space(*o.series, o.combine);
    const RankedPairs ranked = RankPairs(A, o.z0, space, 1, o.analysis);
    if (ranked.pairs.empty())
        return "--touchstone: no standard pair for " + ShortestText(A) + " dB";
    const Candidate& best = ranked.pairs.front();
    return WriteTouchstone(o.analysis, CandidateNetwork(space, best, o.z0),
                           "Pi pad of " + ShortestText(A) + " dB in " + ShortestText(o.z0) + " ohms: R1 " +
                               PartText(space, best.R1) + ", R2 " + PartText(space, best.R2) + " (" +
                               std::string(o.series->name) + ")");
}

std::string HelpText() {
    return "Usage: brenloc-pad design DB [options]\n"
           "       brenloc-pad analyse R1 R2 [options]\n"
           "       brenloc-pad table FROM TO STEP [options]\n"
           "       brenloc-pad steps DB... [--topology pi|t] [--summary] [options]\n"
           "Designs symmetric resistive Pi attenuators from standard resistor values.\n"
           "\n"
           "  design DB          exact R1 and R2 for DB decibels and the best standard pairs\n"
           "  analyse R1 R2      attenuation, insertion loss, return loss and VSWR of a pad\n"
           "  table FROM TO STEP the best standard pair for each attenuation from FROM to TO\n"
           "  steps DB...        a switched step attenuator, one pad a step, with the least\n"
           "                     worst error over every state; --summary: the worst ten\n"
           "\n"
           "  --z0 OHMS          system impedance (default 50)\n"
           "  --series NAME      E3, E6, E12, E24, E48, E96 or E192 (default E24)\n"
           "  --combine          also two standard resistors in series or in parallel\n"
           "  --power DBM        power a matched Z0 source delivers; shows each dissipation\n"
           "  --rating W         marks each resistor that dissipates more than W watts\n"
           "  --json, --csv      output for programs instead of the aligned table\n"
           "  --help, --version\n"
           "\n"
           "Real parts, for each pair printed:\n"
           "  --tolerance PCT    worst-case ranges of insertion and return loss for parts\n"
           "                     within PCT % (default: E3 and E6 20, E12 10, E24 5, E48 2,\n"
           "                     E96 1, E192 0.5)\n"
           "  --monte-carlo N    also the 1, 50 and 99 % points of N random pads\n"
           "  --seed S           the Monte Carlo run's seed (default 1)\n"
           "  --distribution D   uniform (default) or normal, the tolerance being 3 sigma\n"
           "  --rank-by worst-case  rank the pairs by their worst case within tolerance\n"
           "  --touchstone FILE  write the best pair (design) or the pad (analyse) as a\n"
           "                     Touchstone 1.1 .s2p file, RI, referred to Z0\n"
           "  --freq START STOP POINTS  its sweep in Hz (k, M, G allowed; default 1M 6G 201)\n"
           "  --log              a logarithmic sweep\n"
           "  --parasitic SIZE   chip-resistor parasitics: 0402, 0603, 0805, 1206 or\n"
           "                     L=<H>,C=<F> such as L=0.4n,C=0.05p\n"
           "\n"
           "Attenuations lie above 0 and up to 3000 dB; resistors and Z0 above 0 ohms.\n"
           "Bad arguments give a one-line message and exit status 2.\n";
}
