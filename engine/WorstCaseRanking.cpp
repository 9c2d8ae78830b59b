// SPDX-License-Identifier: MIT
#include "WorstCaseRanking.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double WorstCaseScore(const ToleranceRanges& ranges, double A_dB) {
    const double transmission =
        std::max(std::abs(ranges.insertionLoss_dB.low - A_dB), std::abs(ranges.insertionLoss_dB.high - A_dB));
    const double reflection = std::pow(10.0, -ranges.returnLoss_dB[0].low / 20.0);
    return std::hypot(transmission * (std::numbers::ln10 / 20.0), reflection);
}

WorstCaseRanking BestByWorstCase(const PadSpec& spec, double A_dB, const PadParts& design, const PartSpace& space,
                                 int count, double tolerance, const SearchLimits& limits) {
    for (int drawn = std::max(count, 16);; drawn = std::min(2 * drawn, kMaxWorstCaseDraw)) {
        const std::vector<TopologyCandidate> nominal = BestTopologyCandidates(spec, A_dB, design, space, drawn, limits);
        std::vector<TopologyCandidate> ranked;
        for (TopologyCandidate tolerated : nominal) {
            const Network pad = BuildTopology(spec, WithParts(spec, design, tolerated.parts));
            tolerated.score = WorstCaseScore(WorstCase(pad, tolerance), A_dB);
            ranked.push_back(tolerated);
        }
        std::sort(ranked.begin(), ranked.end(), TopologyRanksBefore);
        const std::size_t kept = std::min(ranked.size(), static_cast<std::size_t>(count));
        const bool exhausted = static_cast<int>(nominal.size()) < drawn;
        const bool proven =
            exhausted || (kept == static_cast<std::size_t>(count) && nominal.back().score > ranked[kept - 1].score);
        if (proven || drawn == kMaxWorstCaseDraw) {
            ranked.resize(kept);
            return {ranked, proven, static_cast<int>(nominal.size())};
        }
    }
}
