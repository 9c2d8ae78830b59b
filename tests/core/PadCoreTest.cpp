// SPDX-License-Identifier: MIT
#include "PadCandidates.h"
#include "TopologyPi.h"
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
    EXPECT_EQ(ValueAt(e24, 0), 0.1);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 9.1)), 9.1);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 9.0999)), 8.2);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 10.0) + 1), 11.0);
    EXPECT_EQ(ValueAt(e24, IndexAtOrBelow(e24, 4.7e6)), 4.7e6);
    EXPECT_EQ(ValueAt(e24, ValueCount(e24) - 1), 9.1e8);
    EXPECT_EQ(IndexAtOrBelow(e24, 0.099), -1);
    EXPECT_EQ(IndexAtOrBelow(e24, 1e15), ValueCount(e24) - 1);
}

}  // namespace
