// SPDX-License-Identifier: MIT
#include "FrequencySweep.h"
#include "Parasitics.h"
#include "TestNetworks.h"
#include "Touchstone.h"
#include "TouchstoneReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

using Matrix = std::vector<std::vector<std::complex<double>>>;

void ExpectNear(const Matrix& actual, const Matrix& expected, double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        for (std::size_t j = 0; j < actual.size(); ++j)
            EXPECT_LE(std::abs(actual[i][j] - expected[i][j]), tolerance) << "S" << i + 1 << j + 1;
}

TEST(TouchstoneReader, FollowsTheFormatsRules) {
    // MHz, dB and angle, the option line's fields out of order and in mixed
    // case, comments on lines of their own and after data, and the noise
    // parameters a two-port file may end with.
    const std::string file =
        "! a two-port\n"
        "!  measured\n"
        "# db r 75 MHz S\n"
        "100 -20 90  -6 0  -6 0  -40 180 ! first point\n"
        "\n"
        "# Hz RI R 50\n"
        "200 0 0 -20 -90 -20 -90 0 0\n"
        "100 1.5 -0.5 0.3 0.01\n";
    const TouchstoneData data = ReadTouchstone(file, 2);
    EXPECT_EQ(data.reference, 75.0);
    ASSERT_EQ(data.frequencies_Hz, (std::vector<double>{100e6, 200e6}));
    const double m6 = std::pow(10.0, -6.0 / 20.0);
    ExpectNear(data.s[0], Matrix{{{0.0, 0.1}, {m6, 0.0}}, {{m6, 0.0}, {-0.01, 0.0}}}, 1e-15);
    ExpectNear(data.s[1], Matrix{{{1.0, 0.0}, {0.0, -0.1}}, {{0.0, -0.1}, {1.0, 0.0}}}, 1e-15);

    // The defaults (GHz, magnitude and angle, 50 ohms) and a three-port's rows
    // spread over lines as they come.
    const std::string threePort =
        "#\n"
        "1.5 0.1 0 0.5 90\n"
        "    0.5 90\n"
        "0.5 90 0.2 0 0.5 -90 0.5 -90 0.5 -90\n"
        "0.3 180\n";
    const TouchstoneData three = ReadTouchstone(threePort, 3);
    EXPECT_EQ(three.reference, 50.0);
    ASSERT_EQ(three.frequencies_Hz, std::vector<double>{1.5e9});
    EXPECT_NEAR(std::abs(three.s[0][0][1] - std::complex<double>(0.0, 0.5)), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(three.s[0][1][1] - 0.2), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(three.s[0][2][1] - std::complex<double>(0.0, -0.5)), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(three.s[0][2][2] + 0.3), 0.0, 1e-15);
}

TEST(TouchstoneReader, RefusesWhatBreaksTheFormat) {
    for (const char* file : {"1 2 3 4 5 6 7 8 9\n",                     // no option line
                             "# Hz S RI R 50\n1 0 0 0 0 0 0 0\n",       // an incomplete set
                             "# Hz Z RI\n1 0 0 0 0 0 0 0 0\n",          // Z-parameters, not taken here
                             "# Hz S RI R 50\n1 0 0 0 x 0 0 0 0\n"}) {  // not a number
        EXPECT_THROW(ReadTouchstone(file, 2), std::runtime_error) << file;
    }
}

TEST(Touchstone, ReadsBackAsTheNetworksScatteringMatrix) {
    const Network pad = WithParasitics(PiNetwork(61.2, 96.25, 96.25, 50.0), {0.6e-9, 0.07e-12});
    const std::vector<double> frequencies = FrequencySweep(1e6, 6e9, 7, SweepSpacing::Logarithmic);
    const std::string text = TouchstoneText(pad, frequencies, 50.0, "Pi pad\nwith 0603 parts");
    EXPECT_EQ(TouchstoneExtension(pad), ".s2p");
    EXPECT_TRUE(text.starts_with("! Pi pad\n! with 0603 parts\n# Hz S RI R 50\n")) << text;

    const TouchstoneData data = ReadTouchstone(text, 2);
    ASSERT_EQ(data.frequencies_Hz, frequencies);
    // The shortest round-trip text gives every double back exactly.
    for (std::size_t k = 0; k < frequencies.size(); ++k)
        ExpectNear(data.s[k], ScatteringMatrix(pad, frequencies[k]), 0.0);
}

TEST(Touchstone, WritesAThreePortRowByRow) {
    const Network splitter = StarSplitter(50.0 / 3, 50.0 / 3, 50.0 / 3, 50.0);
    const std::string text = TouchstoneText(splitter, {0.0, 1e9}, 50.0, "");
    EXPECT_EQ(TouchstoneExtension(splitter), ".s3p");
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "# Hz S RI R 50");
    // A frequency and a row, then two rows: three pairs a line.
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream fields(line);
        int count = 0;
        for (std::string field; fields >> field;)
            ++count;
        EXPECT_EQ(count, k % 3 == 0 ? 7 : 6) << line;
    }
    // Resistors of Z0/3 match every port and pass half the voltage to each other port.
    const Matrix ideal{{0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}, {0.5, 0.5, 0.0}};
    for (const Matrix& s : ReadTouchstone(text, 3).s)
        ExpectNear(s, ideal, 1e-15);
}

TEST(Touchstone, RefersEveryPortToTheOneResistanceItStates) {
    // 100 ohms in series between ports of 75 ohms, written for 50:
    // S11 = R / (R + 2 Z0) and S21 = 2 Z0 / (R + 2 Z0) with Z0 = 50.
    using K = Element::Kind;
    const Network series{3, {{K::Resistor, "R", 1, 2, 100.0}}, {{1, 75.0}, {2, 75.0}}};
    const TouchstoneData data = ReadTouchstone(TouchstoneText(series, {0.0}, 50.0, ""), 2);
    EXPECT_EQ(data.reference, 50.0);
    EXPECT_NEAR(data.s[0][0][0].real(), 100.0 / 200.0, 1e-15);
    EXPECT_NEAR(data.s[0][1][0].real(), 100.0 / 200.0, 1e-15);
}

TEST(FrequencySweep, SpacesEvenlyOrByEvenRatiosAndEndsOnStop) {
    EXPECT_EQ(FrequencySweep(0.0, 1e9, 5, SweepSpacing::Linear),
              (std::vector<double>{0.0, 0.25e9, 0.5e9, 0.75e9, 1e9}));
    const std::vector<double> log = FrequencySweep(1e6, 1e9, 4, SweepSpacing::Logarithmic);
    ASSERT_EQ(log.size(), 4u);
    for (std::size_t i = 0; i < log.size(); ++i)
        EXPECT_NEAR(log[i] / std::pow(10.0, 6.0 + static_cast<double>(i)), 1.0, 1e-15);
    EXPECT_EQ(log.back(), 1e9);
    EXPECT_EQ(FrequencySweep(2e6, 5e6, 1, SweepSpacing::Logarithmic), std::vector<double>{2e6});
}

}  // namespace
