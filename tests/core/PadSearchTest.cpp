// SPDX-License-Identifier: MIT
// The pad search against a plain enumeration of every pair a space holds.
#include "EveryPart.h"
#include "ExhaustiveSize.h"
#include "PadCandidates.h"
#include "TopologyPi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Ranked {
    double score;
    int resistors;
    Part R1, R2;
    bool operator<(const Ranked& o) const {
        return std::tie(score, resistors, R1.ohms, R2.ohms) < std::tie(o.score, o.resistors, o.R1.ohms, o.R2.ohms);
    }
};

// The best count pairs of the space by the stated criterion, every pair tried.
std::vector<Ranked> Exhaustive(double A, double Z0, const std::vector<Part>& parts, std::size_t count) {
    std::vector<Ranked> all;
    all.reserve(parts.size() * parts.size());
    for (const Part& r1 : parts) {
        for (const Part& r2 : parts) {
            const PadAnalysis a = AnalysePad(r1.ohms, r2.ohms, Z0);
            const double transmission = (a.insertionLoss_dB - A) * (std::numbers::ln10 / 20.0);
            const int resistors = (r1.join == Part::Join::Single ? 1 : 2) + (r2.join == Part::Join::Single ? 1 : 2);
            all.push_back({std::hypot(transmission, a.reflection), resistors, r1, r2});
        }
    }
    count = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<long>(count), all.end());
    all.resize(count);
    return all;
}

struct SpaceCase {
    const char* series;
    DecadeRange decades;
    bool combine;
    int designs;
};

// Random designs on small spaces, most with both exact values inside the
// values (some on their edges), some wherever they fall; five pairs, or
// up to fifty, so that whole neighbourhoods must be ranked right.
TEST(PadSearch, FindsWhatTryingEveryPairFinds) {
    const SpaceCase cases[] = {
        {"E3", {0, 3}, true, 120},   {"E6", {0, 2}, true, 80},   {"E12", {0, 2}, true, 25},
        {"E24", {-1, 3}, false, 60}, {"E96", {0, 3}, false, 40},
    };
    std::mt19937 random(20261224);
    for (const SpaceCase& sc : cases) {
        const PartSpace space(*FindSeries(sc.series), sc.combine, sc.decades);
        const std::vector<Part> parts = EveryPart(space);
        std::uniform_real_distribution<double> attenuation(0.5, 60.0), logZ0(-1.0, 4.5), unit(0.0, 1.0);
        for (int d = 0; d < ExhaustiveCount(sc.designs); ++d) {
            double A = 0, Z0 = 0;
            const bool anywhere = d % 10 == 9;
            do {
                A = attenuation(random);
                Z0 = std::pow(10.0, logZ0(random));
            } while (!anywhere &&
                     !(WithinValues(space, DesignPad(A, Z0).R1) && WithinValues(space, DesignPad(A, Z0).R2)));
            const int count = d % 8 == 0 ? 50 : d % 8 == 1 ? 1 : 5;
            const std::vector<Ranked> want = Exhaustive(A, Z0, parts, static_cast<std::size_t>(count));
            const std::vector<Candidate> got = BestCandidates(A, Z0, space, count);
            const std::string where = std::string(sc.series) + " " + std::to_string(A) + " dB in " + std::to_string(Z0);
            ASSERT_EQ(got.size(), want.size()) << where;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_TRUE(SamePart(got[i].R1, want[i].R1) && SamePart(got[i].R2, want[i].R2))
                    << where << ", place " << i + 1 << ": " << got[i].R1.ohms << " / " << got[i].R2.ohms << " against "
                    << want[i].R1.ohms << " / " << want[i].R2.ohms;
                EXPECT_EQ(got[i].score, want[i].score) << where << ", place " << i + 1;
            }
        }
    }
}

// Equal scores are rare in practice, so the order after the score is held
// to the stated rule here: fewer resistors, then the lower R1, then R2.
TEST(PadSearch, EqualScoresRankByResistorsThenValues) {
    const PartSpace e24(*FindSeries("E24"), true);
    const Part ten = e24.Single(IndexAtOrBelow(e24.series(), 10)),
               twenty = e24.Single(IndexAtOrBelow(e24.series(), 20));
    const Part tenAndTen = e24.InSeries(ten.larger, ten.larger);
    const auto candidate = [](const Part& r1, const Part& r2, double score) { return Candidate{r1, r2, {}, score}; };
    const struct {
        Candidate better, worse;
    } cases[] = {
        {candidate(tenAndTen, tenAndTen, 0.1), candidate(ten, ten, 0.2)},
        {candidate(twenty, tenAndTen, 0.1), candidate(tenAndTen, tenAndTen, 0.1)},
        {candidate(ten, twenty, 0.1), candidate(twenty, ten, 0.1)},
        {candidate(ten, ten, 0.1), candidate(ten, twenty, 0.1)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(RanksBefore(c.better, c.worse)) << c.better.R1.ohms << " / " << c.better.R2.ohms;
        EXPECT_FALSE(RanksBefore(c.worse, c.better)) << c.worse.R1.ohms << " / " << c.worse.R2.ohms;
    }
}

}  // namespace
