// SPDX-License-Identifier: MIT
#include "PadCandidates.h"
#include "PadDesign.h"
#include "PiAttenuator.h"
#include "StandardValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<int> Mantissas(std::string_view name) {
    const ESeries* series = FindSeries(name);
    return {series->mantissas.begin(), series->mantissas.end()};
}

TEST(PadDesign, AgreesWithTheWindowAtFiftyOhms) {
    for (double A : {0.001, 0.5, 1.0, 6.0, 20.0, 60.0, 300.0, 3000.0}) {
        const PiResistors window = PiDesign(A);
        const PadResistors pad = DesignPad(A, SYSTEM_OHMS);
        EXPECT_NEAR(pad.R1 / window.R1, 1.0, 1e-15) << A << " dB";
        EXPECT_NEAR(pad.R2 / window.R2, 1.0, 1e-15) << A << " dB";
    }
    // The window's analysis loses digits to cancellation below 1 dB; above
    // it the two agree closely.
    for (auto [R1, R2] : {std::pair{37.4, 150.5}, {1.0, 2.0}, {1000.0, 51.0}, {17.6, 292.4}}) {
        const PiAttenuation window = PiAnalysis(R1, R2);
        const PadAnalysis pad = AnalysePad(R1, R2, SYSTEM_OHMS);
        EXPECT_NEAR(pad.imageAttenuation_dB / window.A, 1.0, 1e-13) << R1 << ", " << R2;
        EXPECT_NEAR(pad.imageImpedance / window.Zo, 1.0, 1e-15) << R1 << ", " << R2;
    }
    // For a matched pad a matched source's available power is what enters it.
    for (double A : {1.0, 6.0, 20.0}) {
        const PadResistors r = DesignPad(A, SYSTEM_OHMS);
        const PowerBudget window = PowerSplit(10.0, A, r.R1, r.R2);
        const PadPower pad = PadDissipation(10.0, r.R1, r.R2, SYSTEM_OHMS);
        EXPECT_NEAR(pad.R1_mW / window.Pd_R1, 1.0, 1e-12) << A << " dB";
        EXPECT_NEAR(pad.R2in_mW / window.Pd_R2_in, 1.0, 1e-12) << A << " dB";
        EXPECT_NEAR(pad.R2out_mW / window.Pd_R2_out, 1.0, 1e-12) << A << " dB";
    }
}

TEST(StandardValues, SeriesHaveTheirSizesAndNestInTheSmallerOnes) {
    const std::vector<std::pair<std::string, std::size_t>> sizes = {{"E3", 3},   {"E6", 6},   {"E12", 12},  {"E24", 24},
                                                                    {"E48", 48}, {"E96", 96}, {"E192", 192}};
    ASSERT_EQ(AllSeries().size(), sizes.size());
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const std::vector<int> m = Mantissas(sizes[s].first);
        ASSERT_EQ(m.size(), sizes[s].second) << sizes[s].first;
        EXPECT_EQ(m.front(), 100);
        for (std::size_t i = 1; i < m.size(); ++i)
            EXPECT_LT(m[i - 1], m[i]) << sizes[s].first << " at " << i;
        // Every second value of a series is the series half its size, except
        // that E24's history does not continue into E48.
        if (s > 0 && sizes[s].first != "E48") {
            const std::vector<int> half = Mantissas(sizes[s - 1].first);
            for (std::size_t i = 0; i < half.size(); ++i)
                EXPECT_EQ(m[2 * i], half[i]) << sizes[s].first << " at " << 2 * i;
        }
    }
    EXPECT_EQ(FindSeries("e96"), FindSeries("E96"));
    EXPECT_EQ(FindSeries("E7"), nullptr);
    EXPECT_EQ(FindSeries("E9"), nullptr);
}

// The published values are the powers of ten 10^(i/n) rounded, except where
// the standard keeps older values: in E24 and below eight of them, and 9.20
// in E192.
TEST(StandardValues, DifferFromTheRoundedPowersOfTenOnlyWhereTheStandardDoes) {
    const std::set<int> e24Historic = {270, 300, 330, 360, 390, 430, 470, 820};
    for (const ESeries& series : AllSeries()) {
        const int n = static_cast<int>(series.mantissas.size());
        const bool twoDigits = n <= 24;
        for (int i = 0; i < n; ++i) {
            const double power = std::pow(10.0, i / static_cast<double>(n));
            const int rounded =
                twoDigits ? 10 * static_cast<int>(std::lround(power * 10)) : static_cast<int>(std::lround(power * 100));
            const int value = series.mantissas[static_cast<std::size_t>(i)];
            const bool historic = twoDigits ? e24Historic.count(value) > 0 : value == 920;
            if (historic)
                EXPECT_NE(value, rounded) << series.name << " at " << i;
            else
                EXPECT_EQ(value, rounded) << series.name << " at " << i;
        }
    }
}

TEST(StandardValues, ValuesRunOverTheDecadesExactly) {
    const ESeries& e24 = *FindSeries("E24");
    EXPECT_EQ(ValueAt(e24, 0), 0.01);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 9.1)), 9.1);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 9.0999)), 8.2);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 10.0) + 1), 11.0);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 4.7e6)), 4.7e6);
    EXPECT_EQ(ValueAt(e24, ValueCount(e24) - 1), 9.1e11);
    EXPECT_EQ(IndexAtOrBelow(e24, 0.0099), -1);
    EXPECT_EQ(IndexAtOrBelow(e24, 1e15), ValueCount(e24) - 1);
}

// Every pair of E12 values within the ratio of ten, tried one by one.
TEST(PadCandidates, CombinationsAreTheNearestOnEitherSide) {
    const ESeries& e12 = *FindSeries("E12");
    std::vector<double> values;
    for (int i = IndexAtOrBelow(e12, 0.1); i <= IndexAtOrBelow(e12, 1e5); ++i)
        values.push_back(ValueAt(e12, i));
    for (double target : {17.6148, 292.402, 1234.5, 0.95}) {
        double sumBelow = 0, sumAbove = 1e300, parBelow = 0, parAbove = 1e300;
        for (double a : values) {
            for (double b : values) {
                if (b > a || b * 10 < a)
                    continue;
                const double sum = a + b, par = a * b / (a + b);
                if (sum <= target)
                    sumBelow = std::max(sumBelow, sum);
                else
                    sumAbove = std::min(sumAbove, sum);
                if (par <= target)
                    parBelow = std::max(parBelow, par);
                else
                    parAbove = std::min(parAbove, par);
            }
        }
        std::multiset<double> want = {sumBelow, sumAbove, parBelow, parAbove};
        std::multiset<double> got;
        const std::vector<Part> parts = PartsAround(e12, target, true);
        ASSERT_EQ(parts.size(), 6u) << target;
        for (std::size_t i = 2; i < parts.size(); ++i)
            got.insert(parts[i].ohms);
        EXPECT_EQ(got, want) << target;
        EXPECT_LE(parts[0].ohms, target);
        EXPECT_GT(parts[1].ohms, target);
    }
}

struct RankingCase {
    double Z0;
    std::vector<std::pair<double, double>> order;  // R1, R2, best first
};

// 6 dB needs 37.35 and 150.5 ohms at 50 ohms, 56.03 and 225.7 ohms at 75;
// of the four E24 neighbour pairs the order was worked out on the circuit.
TEST(PadCandidates, SixDecibelPadsRankAsWorkedOut) {
    const RankingCase cases[] = {
        {50.0, {{36, 150}, {39, 150}, {39, 160}, {36, 160}}},
        {75.0, {{56, 220}, {56, 240}, {62, 240}, {62, 220}}},
    };
    for (const RankingCase& c : cases) {
        const std::vector<Candidate> ranked = RankCandidates(6.0, c.Z0, *FindSeries("E24"), false);
        ASSERT_EQ(ranked.size(), c.order.size()) << c.Z0;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(ranked[i].R1.ohms, c.order[i].first) << c.Z0 << " ohms, place " << i + 1;
            EXPECT_EQ(ranked[i].R2.ohms, c.order[i].second) << c.Z0 << " ohms, place " << i + 1;
        }
    }
    // Combinations only add pairs, and the best of them is no worse.
    const std::vector<Candidate> combined = RankCandidates(6.0, 75.0, *FindSeries("E24"), true);
    EXPECT_LT(combined.front().score, 0.01);
    EXPECT_LE(std::abs(combined.front().analysis.insertionLoss_dB - 6.0), 0.01);
}

}  // namespace
