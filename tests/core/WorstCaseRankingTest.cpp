// SPDX-License-Identifier: MIT
#include "EveryPart.h"
#include "PadCandidates.h"
#include "TestNetworks.h"
#include "WorstCaseRanking.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The Pi in its symmetric form, R2 for both shunts, between Z0 terminations.
PadSpec SymmetricPi(double Z0) {
    PadSpec spec{Topology::Pi, Z0, Z0};
    spec.symmetric = true;
    return spec;
}

TEST(WorstCaseRanking, MatchesTryingEveryPairOfASmallSpace) {
    struct Case {
        const char* series;
        bool combine;
        DecadeRange decades;
        double A_dB, Z0, tolerance;
    };
    for (const Case& c : {Case{"E12", false, {0, 2}, 10.0, 50.0, 0.10}, Case{"E24", false, {0, 3}, 20.0, 75.0, 0.05},
                          Case{"E3", true, {1, 2}, 6.0, 50.0, 0.20}, Case{"E6", true, {1, 1}, 3.0, 50.0, 0.05}}) {
        const PartSpace space(*FindSeries(c.series), c.combine, c.decades);
        const PadSpec spec = SymmetricPi(c.Z0);
        const WorstCaseRanking ranking =
            BestByWorstCase(spec, c.A_dB, DesignTopology(spec, c.A_dB), space, 5, c.tolerance);
        ASSERT_TRUE(ranking.proven) << c.series;
        std::vector<double> scores;
        // Each resistance once, as the search offers it.
        const std::vector<Part> parts = EveryPart(space);
        for (const Part& R1 : parts)
            for (const Part& R2 : parts)
                scores.push_back(
                    WorstCaseScore(WorstCase(PiNetwork(R1.ohms, R2.ohms, R2.ohms, c.Z0), c.tolerance), c.A_dB));
        std::sort(scores.begin(), scores.end());
        ASSERT_EQ(ranking.best.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(ranking.best[k].score, scores[k], 1e-13) << c.series << " rank " << k + 1;
    }
}

TEST(WorstCaseRanking, NeverScoresAPairBelowItsNominalScore) {
    const PartSpace space(*FindSeries("E24"), true);
    for (const Candidate& c : BestCandidates(10.0, 50.0, space, 50)) {
        const double worst = WorstCaseScore(WorstCase(PiNetwork(c.R1.ohms, c.R2.ohms, c.R2.ohms, 50.0), 0.05), 10.0);
        EXPECT_GE(worst, c.score);
    }
}

}  // namespace
