// SPDX-License-Identifier: MIT
#include "TestNetworks.h"
#include "Tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using K = Element::Kind;

double Loss(double magnitude) { return -20.0 * std::log10(magnitude); }

// The figures' S-parameters at DC: S21, then each S_ii.
std::vector<double> Figures(const Network& network) {
    const auto s = ScatteringMatrix(network, 0.0);
    std::vector<double> figures{s[1][0].real()};
    for (std::size_t i = 0; i < s.size(); ++i)
        figures.push_back(s[i][i].real());
    return figures;
}

struct ToleranceCase {
    const char* name;
    Network network;
    double tolerance;
};

std::vector<ToleranceCase> Cases() {
    return {
        // Near the match, so that the reflections change sign inside the box.
        {"pi 10 dB of E24 parts", PiNetwork(68.0, 100.0, 100.0, 50.0), 0.05},
        // Far from it: every figure's extremes at corners.
        {"mismatched pi", PiNetwork(100.0, 47.0, 220.0, 50.0), 0.01},
        // Unequal impedances, where port 1's match and port 2's differ.
        {"L pad 75 to 50",
         Network{3, {{K::Resistor, "Rs", 1, 2, 43.3}, {K::Resistor, "Rp", 2, 0, 86.6}}, {{1, 75.0}, {2, 50.0}}}, 0.10},
        {"splitter", StarSplitter(16.9, 16.5, 17.4, 50.0), 0.20},
    };
}

// A grid of 21 values in each resistor's range, corners and the inside.
TEST(WorstCase, BoundsADenseGridAndIsReachedOnIt) {
    constexpr int kSteps = 20;
    for (const ToleranceCase& c : Cases()) {
        const ToleranceRanges ranges = WorstCase(c.network, c.tolerance);
        const std::size_t n = c.network.elements.size(), ports = c.network.ports.size();
        std::vector<double> lowest(ports + 1, INFINITY), highest(ports + 1, -INFINITY);
        Network point = c.network;
        std::vector<int> index(n, 0);
        for (;;) {
            for (std::size_t k = 0; k < n; ++k)
                point.elements[k].value =
                    c.network.elements[k].value * (1.0 - c.tolerance + 2.0 * c.tolerance * index[k] / kSteps);
            const std::vector<double> f = Figures(point);
            for (std::size_t i = 0; i < f.size(); ++i) {
                lowest[i] = std::min(lowest[i], f[i]);
                highest[i] = std::max(highest[i], f[i]);
            }
            std::size_t k = 0;
            while (k < n && ++index[k] > kSteps)
                index[k++] = 0;
            if (k == n)
                break;
        }
        // S21 keeps its sign: its losses are those of the grid's extremes.
        ASSERT_GT(lowest[0], 0.0) << c.name;
        EXPECT_NEAR(ranges.insertionLoss_dB.low, Loss(highest[0]), 1e-12) << c.name;
        EXPECT_NEAR(ranges.insertionLoss_dB.high, Loss(lowest[0]), 1e-12) << c.name;
        for (std::size_t i = 0; i < ports; ++i) {
            const double lo = lowest[i + 1], hi = highest[i + 1];
            const FigureRange& rl = ranges.returnLoss_dB[i];
            EXPECT_NEAR(rl.low, Loss(std::max(-lo, hi)), 1e-9) << c.name << " port " << i + 1;
            if (lo < 0.0 && hi > 0.0)
                EXPECT_EQ(rl.high, INFINITY) << c.name << " port " << i + 1;  // a match inside the box
            else
                EXPECT_NEAR(rl.high, Loss(std::min(std::abs(lo), std::abs(hi))), 1e-9) << c.name << " port " << i + 1;
        }
    }
}

TEST(WorstCase, CoversBothKindsOfReturnLossRange) {
    // The cases above are meant to hold a match inside the box and one without.
    EXPECT_EQ(WorstCase(Cases()[0].network, 0.05).returnLoss_dB[0].high, INFINITY);
    EXPECT_LT(WorstCase(Cases()[1].network, 0.01).returnLoss_dB[0].high, 100.0);
}

TEST(WorstCase, APairOfPartsSpansWhatOnePartOfItsToleranceDoes) {
    const Network single = PiNetwork(69.0, 100.0, 100.0, 50.0);
    for (bool parallel : {false, true}) {
        const Network pair =
            parallel ? WithResistorPair(single, 1, 200.0, 200.0, true) : WithResistorPair(single, 0, 47.0, 22.0, false);
        const std::vector<double> a = Figures(single), b = Figures(pair);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 1e-15);
        const ToleranceRanges one = WorstCase(single, 0.05), two = WorstCase(pair, 0.05);
        EXPECT_NEAR(one.insertionLoss_dB.low, two.insertionLoss_dB.low, 1e-12);
        EXPECT_NEAR(one.insertionLoss_dB.high, two.insertionLoss_dB.high, 1e-12);
        EXPECT_NEAR(one.returnLoss_dB[1].low, two.returnLoss_dB[1].low, 1e-9);
    }
}

TEST(WorstCase, RefusesWhatItCannotAnalyse) {
    Network reactive = PiNetwork(68.0, 100.0, 100.0, 50.0);
    reactive.elements.push_back({K::Capacitor, "C", 1, 0, 1e-12});
    EXPECT_THROW(WorstCase(reactive, 0.05), std::invalid_argument);
    EXPECT_THROW(MonteCarlo(reactive, 0.05, Distribution::Uniform, 10, 1), std::invalid_argument);
}

// The test's own Monte Carlo of a Pi pad: the closed form of its chain
// matrix and the standard library's generator and distributions.
struct Reference {
    std::vector<std::vector<double>> figures;  // insertion loss, return loss 1, return loss 2

    Reference(double R1, double R2a, double R2b, double Z0, double tolerance, Distribution distribution, int samples)
        : figures(3) {
        std::mt19937_64 engine(20261224);
        std::uniform_real_distribution<double> uniform(-tolerance, tolerance);
        std::normal_distribution<double> normal(0.0, tolerance / 3.0);
        auto deviation = [&] {
            if (distribution == Distribution::Uniform)
                return uniform(engine);
            for (;;) {  // cut at the tolerance
                if (const double d = normal(engine); std::fabs(d) <= tolerance)
                    return d;
            }
        };
        auto draw = [&](double value) { return value * (1.0 + deviation()); };
        for (int n = 0; n < samples; ++n) {
            const double Z = draw(R1), Y1 = 1.0 / draw(R2a), Y2 = 1.0 / draw(R2b);
            const double A = 1.0 + Z * Y2, B = Z, C = Y1 + Y2 + Z * Y1 * Y2, D = 1.0 + Z * Y1;
            const double denominator = A + B / Z0 + C * Z0 + D;
            figures[0].push_back(Loss(2.0 / denominator));
            figures[1].push_back(Loss(std::abs(A + B / Z0 - C * Z0 - D) / denominator));
            figures[2].push_back(Loss(std::abs(-A + B / Z0 - C * Z0 + D) / denominator));
        }
        for (auto& figure : figures)
            std::sort(figure.begin(), figure.end());
    }
    double Quantile(int figure, double p) const {
        const auto& v = figures[figure];
        return v[static_cast<std::size_t>(std::clamp(p, 0.0, 1.0) * static_cast<double>(v.size() - 1))];
    }
};

TEST(MonteCarlo, AgreesWithAMillionSampleReferenceWithinSamplingError) {
    constexpr long kSamples = 10000;
    for (Distribution distribution : {Distribution::Uniform, Distribution::Normal}) {
        const Reference reference(68.0, 100.0, 100.0, 50.0, 0.05, distribution, 1000000);
        const SpreadFigures spread = MonteCarlo(PiNetwork(68.0, 100.0, 100.0, 50.0), 0.05, distribution, kSamples, 1);
        const Percentiles figures[] = {spread.insertionLoss_dB, spread.returnLoss_dB[0], spread.returnLoss_dB[1]};
        for (int f = 0; f < 3; ++f) {
            for (auto [p, value] : {std::pair{0.01, figures[f].p1}, {0.5, figures[f].p50}, {0.99, figures[f].p99}}) {
                // A p-quantile of N samples has a rank within a few binomial
                // deviations of p N: 4.5 of them leaves chance out.
                const double band = 4.5 * std::sqrt(p * (1.0 - p) / kSamples);
                EXPECT_GE(value, reference.Quantile(f, p - band)) << "figure " << f << " at " << p;
                EXPECT_LE(value, reference.Quantile(f, p + band)) << "figure " << f << " at " << p;
            }
        }
        // Every uniform sample lies within the worst case, which the samples nearly reach.
        if (distribution == Distribution::Uniform) {
            const ToleranceRanges worst = WorstCase(PiNetwork(68.0, 100.0, 100.0, 50.0), 0.05);
            EXPECT_GE(reference.figures[0].front(), worst.insertionLoss_dB.low - 1e-12);
            EXPECT_LE(reference.figures[0].back(), worst.insertionLoss_dB.high + 1e-12);
            EXPECT_LT(reference.figures[0].back() - reference.figures[0].front(),
                      worst.insertionLoss_dB.high - worst.insertionLoss_dB.low);
            EXPECT_GT(reference.figures[0].back() - reference.figures[0].front(),
                      0.95 * (worst.insertionLoss_dB.high - worst.insertionLoss_dB.low));
            EXPECT_GE(reference.figures[1].front(), worst.returnLoss_dB[0].low - 1e-9);
        }
    }
}

// A series resistor's loss rises with it, so a draw beyond the tolerance
// shows as a loss beyond the worst case: a run of one sample is that draw.
TEST(MonteCarlo, NormalDrawsStayWithinTheTolerance) {
    using K = Element::Kind;
    const Network series{3, {{K::Resistor, "R1", 1, 2, 50.0}}, {{1, 50.0}, {2, 50.0}}};
    const ToleranceRanges worst = WorstCase(series, 0.05);
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        const double loss = MonteCarlo(series, 0.05, Distribution::Normal, 1, seed).insertionLoss_dB.p50;
        ASSERT_GE(loss, worst.insertionLoss_dB.low - 1e-12) << "seed " << seed;
        ASSERT_LE(loss, worst.insertionLoss_dB.high + 1e-12) << "seed " << seed;
    }
}

TEST(MonteCarlo, ASeedGivesTheSameFiguresAndAnotherSeedOthers) {
    const Network pad = PiNetwork(68.0, 100.0, 100.0, 50.0);
    const SpreadFigures a = MonteCarlo(pad, 0.05, Distribution::Normal, 500, 7);
    const SpreadFigures b = MonteCarlo(pad, 0.05, Distribution::Normal, 500, 7);
    const SpreadFigures c = MonteCarlo(pad, 0.05, Distribution::Normal, 500, 8);
    EXPECT_EQ(a.insertionLoss_dB.p50, b.insertionLoss_dB.p50);
    EXPECT_EQ(a.returnLoss_dB[1].p1, b.returnLoss_dB[1].p1);
    EXPECT_NE(a.insertionLoss_dB.p50, c.insertionLoss_dB.p50);
}

}  // namespace
