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

TEST(TouchstoneReader2, InsistsOnTheKeywordsThatStateThePorts) {
    const std::string good =
        "! comment\n[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
        "[Number of Frequencies] 1\n[Reference] 50\n 75\n[Network Data]\n1 0 0 0.5 0 0.25 0 0 0\n[End]\n";
    const TouchstoneData data = ReadTouchstone2(good);
    EXPECT_EQ(data.references, (std::vector<double>{50.0, 75.0}));
    EXPECT_EQ(data.s[0][0][1], 0.5);  // 12_21: S12 before S21
    EXPECT_EQ(data.s[0][1][0], 0.25);
    auto without = [&](const std::string& line) {
        std::string broken = good;
        return broken.erase(broken.find(line), line.size());
    };
    for (const std::string& file :
         {without("[Version] 2.0\n"), without("[Number of Ports] 2\n"), without("[Two-Port Data Order] 12_21\n"),
          without("[Number of Frequencies] 1\n"), without("[Network Data]\n"), without("[End]\n"), without(" 75\n"),
          without("# Hz S RI R 50\n")})
        EXPECT_THROW(ReadTouchstone2(file), std::runtime_error) << file;
    std::string twoCounted = good;
    twoCounted.replace(twoCounted.find("Frequencies] 1"), 14, "Frequencies] 2");
    EXPECT_THROW(ReadTouchstone2(twoCounted), std::runtime_error);
}

TEST(Touchstone, ReadsBackAsTheNetworksScatteringMatrix) {
    const Network pad = WithParasitics(PiNetwork(61.2, 96.25, 96.25, 50.0), {0.6e-9, 0.07e-12});
    const std::vector<double> frequencies = FrequencySweep(1e6, 6e9, 7, SweepSpacing::Logarithmic);
    const std::string text = TouchstoneText(pad, frequencies, TouchstoneVersion::V1_1, "Pi pad\nwith 0603 parts");
    EXPECT_TRUE(
        text.starts_with("! Pi pad\n! with 0603 parts\n! ports in ohms: 50 50\n"
                         "! data referred to 50 ohms\n# Hz S RI R 50\n"))
        << text;

    const TouchstoneData data = ReadTouchstone(text, 2);
    ASSERT_EQ(data.frequencies_Hz, frequencies);
    // The shortest round-trip text gives every double back exactly.
    for (std::size_t k = 0; k < frequencies.size(); ++k)
        ExpectNear(data.s[k], ScatteringMatrix(pad, frequencies[k]), 0.0);
}

TEST(Touchstone, WritesAThreePortRowByRow) {
    const Network splitter = StarSplitter(50.0 / 3, 50.0 / 3, 50.0 / 3, 50.0);
    const std::string text = TouchstoneText(splitter, {0.0, 1e9}, TouchstoneVersion::V1_1, "");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && line.starts_with("!")) {
    }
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
    for (const Matrix& s : ReadTouchstone2(TouchstoneText(splitter, {0.0, 1e9}, TouchstoneVersion::V2_0, "")).s)
        ExpectNear(s, ideal, 1e-15);
}

// The least-loss pad from 50 to 75 ohms: 86.6 ohms across the input, then
// 43.3 ohms in series, which matches both ports to their own impedances.
Network MatchedFrom50To75() {
    using K = Element::Kind;
    return {3,
            {{K::Resistor, "R1", 1, 2, std::sqrt(75.0 * 25.0)}, {K::Resistor, "R2", 1, 0, 50.0 * std::sqrt(3.0)}},
            {{1, 50.0}, {2, 75.0}}};
}

TEST(Touchstone, OneOneRefersEveryPortToTheInputAndSaysSo) {
    const std::string text = TouchstoneText(MatchedFrom50To75(), {0.0}, TouchstoneVersion::V1_1, "");
    EXPECT_NE(text.find("! ports in ohms: 50 75\n! data referred to 50 ohms at every port"), std::string::npos) << text;
    const TouchstoneData data = ReadTouchstone(text, 2);
    EXPECT_EQ(data.reference, 50.0);
    // Each port seen with the other terminated in 50 ohms, not in its own
    // impedance: the output's 75 ohms give (75 - 50) / (75 + 50).
    const double R1 = std::sqrt(75.0 * 25.0), R2 = 50.0 * std::sqrt(3.0);
    const double input = R2 * (R1 + 50.0) / (R2 + R1 + 50.0);
    EXPECT_NEAR(data.s[0][0][0].real(), (input - 50.0) / (input + 50.0), 1e-15);
    EXPECT_NEAR(data.s[0][1][1].real(), 0.2, 1e-15);
}

// S referred to r at every port, referred to each port's own resistance:
// Z = r (I + S)(I - S)^-1, then S' = R^-1/2 (Z - R)(Z + R)^-1 R^1/2.
Matrix Renormalised(const Matrix& s, double r, const std::vector<double>& references) {
    using C = std::complex<double>;
    auto inverse = [](const Matrix& m) {
        const C det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        return Matrix{{m[1][1] / det, -m[0][1] / det}, {-m[1][0] / det, m[0][0] / det}};
    };
    auto product = [](const Matrix& a, const Matrix& b) {
        Matrix p(2, std::vector<C>(2));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
        return p;
    };
    Matrix plus = s, minus = s;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            plus[i][j] = (i == j ? 1.0 : 0.0) + s[i][j];
            minus[i][j] = (i == j ? 1.0 : 0.0) - s[i][j];
        }
    Matrix z = product(plus, inverse(minus));
    Matrix zMinus = z, zPlus = z;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            z[i][j] *= r;
            zMinus[i][j] = z[i][j] - (i == j ? references[i] : 0.0);
            zPlus[i][j] = z[i][j] + (i == j ? references[i] : 0.0);
        }
    Matrix result = product(zMinus, inverse(zPlus));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            result[i][j] *= std::sqrt(references[j] / references[i]);
    return result;
}

TEST(Touchstone, TwoZeroRefersEachPortToItsOwnImpedance) {
    const Network pad = MatchedFrom50To75();
    const std::vector<double> frequencies{0.0, 1e9, 6e9};
    const Network real = WithParasitics(pad, {0.6e-9, 0.07e-12});
    const TouchstoneData two = ReadTouchstone2(TouchstoneText(real, frequencies, TouchstoneVersion::V2_0, ""));
    EXPECT_EQ(two.references, (std::vector<double>{50.0, 75.0}));
    ASSERT_EQ(two.frequencies_Hz, frequencies);
    // Matched both ways at direct current, where the parasitics vanish.
    EXPECT_NEAR(std::abs(two.s[0][0][0]), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(two.s[0][1][1]), 0.0, 1e-15);
    // At every frequency, the 1.1 file's data renormalised by its Z-parameters.
    const TouchstoneData one = ReadTouchstone(TouchstoneText(real, frequencies, TouchstoneVersion::V1_1, ""), 2);
    for (std::size_t k = 0; k < frequencies.size(); ++k)
        ExpectNear(two.s[k], Renormalised(one.s[k], one.reference, two.references), 1e-14);
}

TEST(Touchstone, ANameMustCarryThePortCount) {
    EXPECT_EQ(TouchstoneExtension(5), ".s5p");
    EXPECT_EQ(TouchstoneNameProblem("pad.s2p", 2), "");
    EXPECT_EQ(TouchstoneNameProblem("PAD.S2P", 2), "");
    EXPECT_EQ(TouchstoneNameProblem("dir.s5p/x.s12p", 12), "");
    EXPECT_EQ(TouchstoneNameProblem("x.s2p", 5), "the pad has 5 ports, so its file's name ends in .s5p");
    EXPECT_NE(TouchstoneNameProblem("x.s12p", 2), "");
    EXPECT_NE(TouchstoneNameProblem("x", 2), "");
#ifndef _WIN32
    EXPECT_EQ(TouchstoneNameProblem("/dev/null", 5), "");  // a device keeps no name
#endif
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

TEST(FrequencySweep, PointsOnADecimalAreThatDecimal) {
    // The default sweep's eighth point, 1 MHz + 7 x 29.995 MHz.
    EXPECT_EQ(FrequencySweep(1e6, 6e9, 201, SweepSpacing::Linear)[7], 210965000.0);
    EXPECT_EQ(FrequencySweep(0.1, 0.7, 7, SweepSpacing::Linear),
              (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}));
    EXPECT_EQ(FrequencySweep(1e6, 1e12, 3, SweepSpacing::Linear), (std::vector<double>{1e6, 500000500000.0, 1e12}));
    EXPECT_EQ(FrequencySweep(1e6, 1e9, 4, SweepSpacing::Logarithmic), (std::vector<double>{1e6, 1e7, 1e8, 1e9}));
    // Every point of a long sweep within rounding of the exact one, and rising.
    const std::vector<double> fine = FrequencySweep(1.5, 1e12, 100000, SweepSpacing::Linear);
    for (std::size_t i = 1; i < fine.size(); ++i) {
        ASSERT_GT(fine[i], fine[i - 1]);
        const long double exact = 1.5L + (1e12L - 1.5L) * static_cast<long double>(i) / 99999.0L;
        ASSERT_LE(std::abs(static_cast<long double>(fine[i]) - exact), 1e-4L) << i;
    }
}

}  // namespace
