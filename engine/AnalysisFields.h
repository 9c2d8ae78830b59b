// SPDX-License-Identifier: MIT
// What the tolerance and Touchstone options add to a pad's report: the
// ranking by worst case, the worst-case ranges and percentiles of its
// figures, and its S-parameter file.
#ifndef BRENLOC_ENGINE_ANALYSISFIELDS_H
#define BRENLOC_ENGINE_ANALYSISFIELDS_H

#include "AnalysisRequest.h"
#include "Network.h"
#include "Report.h"
#include "TopologyCandidates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tolerance in force: the one given, or the series' own.
double ToleranceInForce(const AnalysisOptions& o, const ESeries& series);

// The best count sets for the pad of A_dB whose exact design is `design`,
// by the ranking asked for: nominal, or worst case within the tolerance in
// force. `proven` is false when the worst-case ranking stopped at its limit
// (see BestByWorstCase).
struct RankedSets {
    std::vector<TopologyCandidate> sets;
    bool proven = true;
    int drawn = 0;
};
RankedSets RankSets(const PadSpec& spec, double A_dB, const PadParts& design, const PartSpace& space, int count,
                    const AnalysisOptions& o, const SearchLimits& limits = {});

// The note a report ends with when a worst-case ranking is not proven.
std::string UnprovenRankingNote(const RankedSets& ranked);

// Whether the resistor (or power share) `element` is built as the position
// `position`: the position itself, a balanced pad's second arm ("R1b" for
// "R1a"), each arm a position's value stands for ("R2a", "R2b", ... for
// "R2"), and the symmetric Pi's shunts by their side ("R2 in", "R2 out").
bool PositionHolds(const std::string& position, const std::string& element);

// A topology's network with each position built of two parts made of two
// resistors, so that each takes its own tolerance and parasitics: every arm
// the position holds.
Network WithPairsSplit(const Network& network, const std::vector<std::string>& positions,
                       const std::vector<Part>& parts, const PartSpace& space);

// The tolerance, the Monte Carlo settings and what they mean, in a summary.
void AppendToleranceSummary(Record& summary, const AnalysisOptions& o, const ESeries& series);
// The worst-case ranges and, with --monte-carlo, the percentiles of the
// insertion loss and both return losses of the pad; with --rank-by
// worst-case and an attenuation to score against (a Pi's pairs), then the
// score the pairs are ranked by, from the same worst case.
void AppendToleranceFields(Record& row, const Network& pad, const AnalysisOptions& o, const ESeries& series,
                           std::optional<double> scoredAt_dB = {});

// The titles of the aligned table's worst-case and percentile blocks.
void AddToleranceTitles(Report& report, const AnalysisOptions& o, const ESeries& series);

// The Touchstone file of the pad with the parasitics asked for, its comment
// naming the program that wrote it.
std::string TouchstoneFileText(const AnalysisOptions& o, const Network& pad, const std::string& description,
                               std::string_view program);
// Writes the pad (with the parasitics asked for) as a Touchstone file; the
// error, empty when it is written.
std::string WriteTouchstone(const AnalysisOptions& o, const Network& pad, const std::string& description);

#endif
