// SPDX-License-Identifier: MIT
#include "OneDecimal.h"
#include "PiAttenuator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct DesignCase {
    double A;
    const char* R1;
    const char* R2;
};

TEST(PiDesign, GivesTheResistorsOfTheMatchingPad) {
    const DesignCase cases[] = {
        {6, "37.4", "150.5"}, {10, "71.2", "96.2"}, {20, "247.5", "61.1"},
        {3, "17.6", "292.4"}, {1, "5.8", "869.5"},  {-3, "-17.6", "-292.4"},
    };
    for (const auto& c : cases) {
        const PiResistors pad = PiDesign(c.A);
        EXPECT_EQ(OneDecimal(pad.R1), c.R1) << c.A << " dB";
        EXPECT_EQ(OneDecimal(pad.R2), c.R2) << c.A << " dB";
        if (c.A > 0) {
            EXPECT_EQ(OneDecimal(PiImpedance(pad.R1, pad.R2)), "50.0") << c.A << " dB";
        }
    }
}

// The closed forms, evaluated in extended precision without cancellation.
long double ClosedR1(long double A) {
    const long double nm1 = std::expm1(A / 20 * std::log(10.0L));   // N - 1
    const long double n2m1 = std::expm1(A / 10 * std::log(10.0L));  // N^2 - 1
    return 50 * n2m1 / (2 * (1 + nm1));
}

long double ClosedR2(long double A) {
    const long double nm1 = std::expm1(A / 20 * std::log(10.0L));
    return 50 * (nm1 + 2) / nm1;
}

TEST(PiDesign, AgreesWithTheClosedFormsFromTinyToHugeAttenuations) {
    const double attenuations[] = {1e-9, 1e-4, 0.01, 0.5, 1,   6,    33.3, 60,   100,
                                   140,  200,  300,  330, 500, 1000, 1500, 2500, 3000};
    for (double A : attenuations) {
        const PiResistors pad = PiDesign(A);
        const long double r1 = ClosedR1(A);
        const long double r2 = ClosedR2(A);
        EXPECT_LE(std::fabs((pad.R1 - r1) / r1), 1e-12L) << A << " dB: R1 " << pad.R1;
        EXPECT_LE(std::fabs((pad.R2 - r2) / r2), 1e-12L) << A << " dB: R2 " << pad.R2;
    }
    EXPECT_EQ(OneDecimal(PiDesign(140).R1), "250000000.0");
}

TEST(PiDesign, ZeroDecibelsIsAThroughConnection) {
    for (double zero : {0.0, -0.0}) {
        const PiResistors pad = PiDesign(zero);
        EXPECT_EQ(OneDecimal(pad.R1), "0.0");
        EXPECT_EQ(pad.R2, std::numeric_limits<double>::infinity());
        EXPECT_TRUE(std::isnan(PiImpedance(pad.R1, pad.R2)));
    }
}

TEST(PiDesign, BeyondTheRangeOfADoubleEveryResultIsNotANumber) {
    const PiResistors pad = PiDesign(3100);
    EXPECT_TRUE(std::isnan(pad.R1));
    EXPECT_TRUE(std::isnan(pad.R2));
}

TEST(PiAnalysis, GivesAttenuationAndImpedanceOfAPair) {
    struct Case {
        double R1, R2;
        const char* A;
        const char* Zo;
    };
    const Case cases[] = {{37.4, 150.5, "6.0", "50.0"}, {61.1, 96.3, "9.3", "47.3"}};
    for (const auto& c : cases) {
        const PiAttenuation pad = PiAnalysis(c.R1, c.R2);
        EXPECT_EQ(OneDecimal(pad.A), c.A);
        EXPECT_EQ(OneDecimal(pad.Zo), c.Zo);
        EXPECT_EQ(pad.Zo, PiImpedance(c.R1, c.R2));
    }
    const PiAttenuation empty = PiAnalysis(0, 0);
    EXPECT_TRUE(std::isnan(empty.A));
    EXPECT_TRUE(std::isnan(empty.Zo));
}

TEST(PiAnalysis, InvertsTheDesign) {
    for (double A : {0.5, 3.0, 6.0, 20.0, 60.0}) {
        const PiResistors pad = PiDesign(A);
        EXPECT_NEAR(PiAnalysis(pad.R1, pad.R2).A, A, 1e-9 * A);
    }
}

TEST(PowerSplit, SplitsTheInputPowerOver50Ohms) {
    struct Case {
        double Pin_dBm, A, R1, R2;
        const char* expected[6];  // Pin_mW, Pout_dBm, Pd_R1, Pd_R2_in, Pd_R2_out, Pd_total
    };
    const PiResistors six = PiDesign(6);
    const PiResistors ten = PiDesign(10);
    const Case cases[] = {
        {10, 6, six.R1, six.R2, {"10.0", "4.0", "3.3", "3.3", "0.8", "7.5"}},
        {10, 10, ten.R1, ten.R2, {"10.0", "0.0", "3.3", "5.2", "0.5", "9.0"}},
        // A pair whose own impedance is 47.3 ohms still uses 50 for the voltages.
        {10, 9.3, 61.1, 96.3, {"10.0", "0.7", "3.5", "5.2", "0.6", "9.3"}},
    };
    for (const auto& c : cases) {
        const PowerBudget p = PowerSplit(c.Pin_dBm, c.A, c.R1, c.R2);
        const double values[] = {p.Pin_mW, p.Pout_dBm, p.Pd_R1, p.Pd_R2_in, p.Pd_R2_out, p.Pd_total};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(OneDecimal(values[i]), c.expected[i]) << "A " << c.A << ", result " << i;
        EXPECT_EQ(p.Pd_total, p.Pd_R1 + p.Pd_R2_in + p.Pd_R2_out);
    }
}

TEST(PowerSplit, ADesignedPadDissipatesWhatDoesNotComeOut) {
    for (double A : {1.0, 6.0, 20.0, 40.0}) {
        const PiResistors pad = PiDesign(A);
        const PowerBudget p = PowerSplit(7, A, pad.R1, pad.R2);
        const double Pout_mW = std::pow(10.0, p.Pout_dBm / 10);
        EXPECT_NEAR(p.Pd_total, p.Pin_mW - Pout_mW, 1e-12 * p.Pin_mW) << A << " dB";
    }
}

}  // namespace
