// SPDX-License-Identifier: MIT
#include "WorstCaseRanking.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Network PiPadNetwork(double R1, double R2, double Z0) {
    using K = Element::Kind;
    return {3,
            {{K::Resistor, "R1", 1, 2, R1}, {K::Resistor, "R2a", 1, 0, R2}, {K::Resistor, "R2b", 2, 0, R2}},
            {{1, Z0}, {2, Z0}}};
}

double WorstCaseScore(const ToleranceRanges& ranges, double A_dB) {
    const double transmission =
        std::max(std::abs(ranges.insertionLoss_dB.low - A_dB), std::abs(ranges.insertionLoss_dB.high - A_dB));
    const double reflection = std::pow(10.0, -ranges.returnLoss_dB[0].low / 20.0);
    return std::hypot(transmission * (std::numbers::ln10 / 20.0), reflection);
}

WorstCaseRanking BestByWorstCase(double A_dB, double Z0, const PartSpace& space, int count, double tolerance,
                                 const SearchLimits& limits) {
    for (int drawn = std::max(count, 16);; drawn = std::min(2 * drawn, kMaxWorstCaseDraw)) {
        const std::vector<Candidate> nominal = BestCandidates(A_dB, Z0, space, drawn, limits);
        std::vector<Candidate> ranked;
        for (Candidate tolerated : nominal) {
            tolerated.score =
                WorstCaseScore(WorstCase(PiPadNetwork(tolerated.R1.ohms, tolerated.R2.ohms, Z0), tolerance), A_dB);
            ranked.push_back(tolerated);
        }
        std::sort(ranked.begin(), ranked.end(), RanksBefore);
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
