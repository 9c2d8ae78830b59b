// SPDX-License-Identifier: MIT
#include "AnalysisFields.h"

#include "OutputFile.h"
#include "ResponseSummary.h"
#include "Touchstone.h"
#include "ValueReader.h"
#include "WorstCaseRanking.h"

#include <cctype>
#include <tuple>

double ToleranceInForce(const AnalysisOptions& o, const ESeries& series) {
    return o.tolerance.value_or(SeriesTolerance(series));
}

RankedSets RankSets(const PadSpec& spec, double A_dB, const PadParts& design, const PartSpace& space, int count,
                    const AnalysisOptions& o, const SearchLimits& limits) {
    if (!o.rankByWorstCase)
        return {BestFoldedTopologyCandidates(spec, A_dB, design, space, count, limits), true, 0};
    const WorstCaseRanking ranking =
        BestByWorstCase(spec, A_dB, design, space, count, ToleranceInForce(o, space.series()), limits);
    return {ranking.best, ranking.proven, ranking.drawn};
}

std::string UnprovenRankingNote(const RankedSets& ranked) {
    if (ranked.proven)
        return {};
    return "worst-case ranking among the " + std::to_string(ranked.drawn) +
           " nominally best pairs only: more could rank";
}

bool PositionHolds(const std::string& position, const std::string& element) {
    if (element == position)
        return true;
    if (position.ends_with('a') && element == position.substr(0, position.size() - 1) + "b")
        return true;
    if (!element.starts_with(position))
        return false;
    const std::string rest = element.substr(position.size());
    return (rest.size() == 1 && std::islower(static_cast<unsigned char>(rest[0]))) || rest == " in" || rest == " out";
}

Network WithPairsSplit(const Network& network, const std::vector<std::string>& positions,
                       const std::vector<Part>& parts, const PartSpace& space) {
    Network split = network;
    for (std::size_t p = 0; p < positions.size() && p < parts.size(); ++p) {
        const Part& part = parts[p];
        if (part.join == Part::Join::Single || part.larger < 0)
            continue;
        const std::size_t count = split.elements.size();  // the halves added go at the end
        for (std::size_t e = 0; e < count; ++e)
            if (PositionHolds(positions[p], split.elements[e].name))
                split = WithResistorPair(split, e, space.value(part.larger), space.value(part.smaller),
                                         part.join == Part::Join::Parallel);
    }
    return split;
}

void AppendToleranceSummary(Record& summary, const AnalysisOptions& o, const ESeries& series) {
    if (!o.WantsTolerance())
        return;
    summary.push_back(NumberField("tolerance_pct", ToleranceInForce(o, series) * 100.0));
    if (o.rankByWorstCase)
        summary.push_back(TextField("rank_by", "worst-case"));
    if (o.monteCarlo) {
        summary.push_back(IntegerField("monte_carlo_samples", *o.monteCarlo));
        summary.push_back(IntegerField("seed", static_cast<long>(o.seed.value_or(kDefaultSeed))));
        summary.push_back(
            TextField("distribution",
                      o.distribution.value_or(Distribution::Uniform) == Distribution::Normal ? "normal" : "uniform"));
    }
}

void AppendToleranceFields(Record& row, const Network& pad, const AnalysisOptions& o, const ESeries& series,
                           std::optional<double> scoredAt_dB) {
    if (!o.WantsTolerance())
        return;
    const double tolerance = ToleranceInForce(o, series);
    const ToleranceRanges worst = WorstCase(pad, tolerance);
    const std::pair<const char*, FigureRange> ranges[] = {
        {"il", worst.insertionLoss_dB}, {"rl_in", worst.returnLoss_dB[0]}, {"rl_out", worst.returnLoss_dB[1]}};
    const char* headings[] = {"IL", "RL in", "RL out"};
    for (std::size_t i = 0; i < std::size(ranges); ++i) {
        const std::string key = ranges[i].first, heading = headings[i];
        row.push_back(NumberField(key + "_min_dB", ranges[i].second.low, 5).Shown(heading + " min", "dB", 8, 2));
        row.push_back(NumberField(key + "_max_dB", ranges[i].second.high, 5).Shown(heading + " max", "dB", 8, 2));
    }
    if (o.monteCarlo) {
        const SpreadFigures spread = MonteCarlo(pad, tolerance, o.distribution.value_or(Distribution::Uniform),
                                                *o.monteCarlo, o.seed.value_or(kDefaultSeed));
        const std::pair<const char*, Percentiles> figures[] = {
            {"il", spread.insertionLoss_dB}, {"rl_in", spread.returnLoss_dB[0]}, {"rl_out", spread.returnLoss_dB[1]}};
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            const Percentiles& p = figures[i].second;
            for (auto [suffix, point, value] :
                 {std::tuple{"_p1_dB", "1%", p.p1}, {"_p50_dB", "50%", p.p50}, {"_p99_dB", "99%", p.p99}})
                row.push_back(NumberField(figures[i].first + std::string(suffix), value, 5)
                                  .Shown(std::string(headings[i]) + " " + point, "dB", 8, 3));
        }
    }
    if (o.rankByWorstCase && scoredAt_dB)
        row.push_back(NumberField("worst_case_score", WorstCaseScore(worst, *scoredAt_dB), 4).Shown("score", "", 7, 2));
}

void AddToleranceTitles(Report& report, const AnalysisOptions& o, const ESeries& series) {
    if (!o.WantsTolerance())
        return;
    report.toleranceTitle = "Worst case with parts within " + ShortestText(ToleranceInForce(o, series) * 100.0) + " %";
    if (o.monteCarlo)
        report.spreadTitle =
            "Percentiles of " + std::to_string(*o.monteCarlo) + " pads of " +
            (o.distribution.value_or(Distribution::Uniform) == Distribution::Normal ? "normal" : "uniform") +
            " parts, seed " + std::to_string(o.seed.value_or(kDefaultSeed));
}

std::string TouchstoneFileText(const AnalysisOptions& o, const Network& pad, const std::string& description,
                               std::string_view program) {
    const Network written = o.parasitics ? WithParasitics(pad, *o.parasitics) : pad;
    std::string comment = description + "\nwritten by " + std::string(program);
    if (o.parasitics)
        comment += "\neach resistor with " + ShortestText(o.parasitics->inductance_H) + " H in series and " +
                   ShortestText(o.parasitics->capacitance_F) + " F across";
    return TouchstoneText(written, SweepFrequencies(o), o.touchstoneVersion.value_or(TouchstoneVersion::V1_1), comment);
}

std::string WriteTouchstone(const AnalysisOptions& o, const Network& pad, const std::string& description) {
    if (const std::string problem = TouchstoneNameProblem(*o.touchstone, pad.ports.size()); !problem.empty())
        return "--touchstone " + QuotedText(*o.touchstone) + ": " + problem;
    const std::string text = TouchstoneFileText(o, pad, description, "brenloc-pad");
    if (const std::string problem = WriteWholeFile(*o.touchstone, text); !problem.empty())
        return "--touchstone: " + problem;
    return {};
}
