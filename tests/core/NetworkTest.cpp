// SPDX-License-Identifier: MIT
#include "Network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using Kind = Element::Kind;
constexpr double kTolerance = 1e-14;
const Complex kJ{0.0, 1.0};

void ExpectComplex(Complex actual, Complex expected, const char* what) {
    EXPECT_NEAR(actual.real(), expected.real(), kTolerance) << what;
    EXPECT_NEAR(actual.imag(), expected.imag(), kTolerance) << what;
}

// One element between port 1 (node 1) and port 2 (node 2).
Network Between(Element element, double za, double zb) {
    element.from = 1, element.to = 2;
    return {3, {element}, {{1, za}, {2, zb}}};
}

TEST(Network, SeriesResistorBetweenUnequalPortsGivesTheDividerAndItsPowers) {
    struct Case {
        double r, za, zb;
    };
    for (const Case c : {Case{50, 50, 50}, Case{10, 75, 1e4}, Case{1e4, 1, 3}, Case{0.01, 50, 75}}) {
        const Network net = Between({Kind::Resistor, "R1", 0, 0, c.r}, c.za, c.zb);
        const double sum = c.r + c.za + c.zb;
        const auto s = ScatteringMatrix(net, 0.0);
        ExpectComplex(s[0][0], (c.r + c.zb - c.za) / sum, "S11");
        ExpectComplex(s[1][1], (c.r + c.za - c.zb) / sum, "S22");
        ExpectComplex(s[1][0], 2 * std::sqrt(c.za * c.zb) / sum, "S21");
        ExpectComplex(s[0][1], s[1][0], "S12");

        // 2 sqrt(Za) volts behind Za: 1 W available at port 1.
        const auto v = NodeVoltages(net, 0, 0.0);
        const double source = 2 * std::sqrt(c.za);
        ExpectComplex(v[0], 0.0, "ground");
        EXPECT_NEAR(v[1].real() / (source * (c.r + c.zb) / sum), 1.0, kTolerance);
        EXPECT_NEAR(v[2].real() / (source * c.zb / sum), 1.0, kTolerance);

        const PowerFlow flow = Dissipation(net, 0, 0.0);
        EXPECT_NEAR(flow.elements[0] / (4 * c.za * c.r / (sum * sum)), 1.0, kTolerance);
        EXPECT_EQ(flow.terminations[0], 0.0);
        EXPECT_NEAR(flow.terminations[1] / (4 * c.za * c.zb / (sum * sum)), 1.0, kTolerance);
    }
}

TEST(Network, BalancedPortSeesTheLoopThroughBothLegs) {
    // 30 ohms in the top leg and 20 in the return leg act as 50 in series;
    // the return leg's power is its own share of the loop current's.
    const Network net{4, {{Kind::Resistor, "R1a", 1, 2, 30}, {Kind::Resistor, "R1b", 0, 3, 20}}, {{1, 50}, {2, 75, 3}}};
    const auto s = ScatteringMatrix(net, 0.0);
    ExpectComplex(s[0][0], 75.0 / 175, "S11");
    ExpectComplex(s[1][0], 2 * std::sqrt(50.0 * 75) / 175, "S21");
    const PowerFlow flow = Dissipation(net, 0, 0.0);
    EXPECT_NEAR(flow.elements[1] / (4 * 50.0 * 20 / (175.0 * 175)), 1.0, kTolerance);
    EXPECT_NEAR(flow.terminations[1] / std::norm(s[1][0]), 1.0, kTolerance);
}

TEST(Network, PowerIsConservedAndTransmissionReciprocalInAThreePortStar) {
    // Three arms from a centre node (4) to ports of different impedances.
    const Network net{5,
                      {{Kind::Resistor, "R1", 1, 4, 12.5},
                       {Kind::Resistor, "R2", 2, 4, 300},
                       {Kind::Resistor, "R3", 3, 4, 7},
                       {Kind::Resistor, "R4", 4, 0, 1e3}},
                      {{1, 50}, {2, 75}, {3, 600}}};
    const auto s = ScatteringMatrix(net, 1e6);
    for (int driven = 0; driven < 3; ++driven) {
        const PowerFlow flow = Dissipation(net, driven, 1e6);
        double total = std::norm(s[driven][driven]);
        for (double p : flow.elements)
            total += p;
        for (int port = 0; port < 3; ++port) {
            total += flow.terminations[port];
            if (port != driven) {
                EXPECT_NEAR(flow.terminations[port], std::norm(s[port][driven]), kTolerance);
                ExpectComplex(s[port][driven], s[driven][port], "reciprocity");
            }
        }
        EXPECT_NEAR(total, 1.0, kTolerance) << "port " << driven;
    }
}

TEST(Network, InductorsShortAndCapacitorsOpenAtDcAndResonateAtTheirFrequency) {
    // L and C in series through a middle node; they resonate at f0.
    const double L = 1e-6, C = 1e-9, f0 = 1.0 / (2 * std::numbers::pi * std::sqrt(L * C));
    const Network series{4, {{Kind::Inductor, "L1", 1, 3, L}, {Kind::Capacitor, "C1", 3, 2, C}}, {{1, 50}, {2, 50}}};
    ExpectComplex(ScatteringMatrix(series, f0)[1][0], 1.0, "resonance passes");
    const auto dc = ScatteringMatrix(series, 0.0);
    ExpectComplex(dc[1][0], 0.0, "the capacitor blocks DC");
    ExpectComplex(dc[0][0], 1.0, "and reflects it");
    const double f = 2 * f0, X = 2 * std::numbers::pi * f * L - 1 / (2 * std::numbers::pi * f * C);
    ExpectComplex(ScatteringMatrix(series, f)[1][0], 100.0 / (100.0 + kJ * X), "off resonance");

    const Network shunt{2, {{Kind::Inductor, "L1", 1, 0, L}}, {{1, 50}}};
    ExpectComplex(ScatteringMatrix(shunt, 0.0)[0][0], -1.0, "a shunt inductor shorts DC");
    const double XL = 2 * std::numbers::pi * f0 * L;
    ExpectComplex(ScatteringMatrix(shunt, f0)[0][0], (kJ * XL - 50.0) / (kJ * XL + 50.0), "inductive load");
}

TEST(Network, LineTransformsImpedanceByItsLengthAtTheFrequency) {
    // A quarter-wave line of sqrt(50 * 100) ohms matches 50 to 100 at f0;
    // at DC and at twice f0 (half a wave) it is a plain connection, inverted
    // at the half wave.
    const double f0 = 1e9;
    const Network net = Between({Kind::Line, "TL1", 0, 0, std::sqrt(5000.0), std::numbers::pi / 2, f0}, 50, 100);
    const auto matched = ScatteringMatrix(net, f0);
    ExpectComplex(matched[0][0], 0.0, "matched");
    ExpectComplex(matched[1][0], -kJ, "a quarter wave delays by 90 degrees");
    const double through = 2 * std::sqrt(5000.0) / 150;
    for (double f : {0.0, 2 * f0}) {
        const auto s = ScatteringMatrix(net, f);
        ExpectComplex(s[0][0], 1.0 / 3, "mismatch seen through");
        ExpectComplex(s[1][0], f == 0.0 ? through : -through, "connection");
    }

    // A stub shorted at its far end (its output conductor on ground), an
    // eighth of a wave of Z0: j Z0 tan(45 degrees) = j Z0, so S11 = j.
    const Network stub{2, {{Kind::Line, "TL1", 1, 0, 50, std::numbers::pi / 4, f0}}, {{1, 50}}};
    ExpectComplex(ScatteringMatrix(stub, f0)[0][0], kJ, "shorted stub");
    ExpectComplex(ScatteringMatrix(stub, 0.0)[0][0], -1.0, "shorted at DC");
}

TEST(Network, ARingOfWholeHalfWavesIsTheConnectionItIs) {
    // A ring of four quarter-wave lines at f0 (a branch-line hybrid) with a
    // resistor from each of two corners: at DC and at 2 f0 every corner is
    // one node, inverted at the half wave, and a current may circulate in
    // the ring unseen. The ports see 40 || 40 || 50.
    const double f0 = 1e9, quarter = std::numbers::pi / 2;
    const Network ring{5,
                       {{Kind::Line, "TL1", 1, 2, 35, quarter, f0},
                        {Kind::Line, "TL2", 2, 3, 50, quarter, f0},
                        {Kind::Line, "TL3", 3, 4, 35, quarter, f0},
                        {Kind::Line, "TL4", 4, 1, 50, quarter, f0},
                        {Kind::Resistor, "R1", 2, 0, 40},
                        {Kind::Resistor, "R2", 3, 0, 40}},
                       {{1, 50}, {4, 50}}};
    const double load = 1.0 / (1.0 / 40 + 1.0 / 40 + 1.0 / 50), reflection = (load - 50) / (load + 50);
    for (const double f : {0.0, 2 * f0, 4 * f0}) {
        const auto s = ScatteringMatrix(ring, f);
        ExpectComplex(s[0][0], reflection, "the corners' load");
        ExpectComplex(s[1][0], (f == 2 * f0 ? -1.0 : 1.0) * (1.0 + reflection), "through the ring");
    }

    // Two nodes that touch nothing but a line and a resistor between them
    // float at DC, where the line is a wire; a quarter wave long, it has its
    // return on ground.
    const Network hanging{4,
                          {{Kind::Resistor, "R1", 1, 0, 50},
                           {Kind::Line, "TL1", 2, 3, 50, quarter, f0},
                           {Kind::Resistor, "R2", 2, 3, 50}},
                          {{1, 50}}};
    EXPECT_THROW(ScatteringMatrix(hanging, 0.0), std::domain_error);
    EXPECT_NO_THROW(ScatteringMatrix(hanging, f0));
}

TEST(Network, LosslessNetworkHasAUnitaryScatteringMatrix) {
    const Network net{4,
                      {{Kind::Inductor, "L1", 1, 3, 2e-8},
                       {Kind::Capacitor, "C1", 3, 0, 4e-12},
                       {Kind::Line, "TL1", 3, 2, 35, 1.1, 1e9},
                       {Kind::Capacitor, "C2", 2, 0, 1e-12}},
                      {{1, 50}, {2, 75}}};
    const auto s = ScatteringMatrix(net, 1.3e9);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
            ExpectComplex(std::conj(s[0][i]) * s[0][k] + std::conj(s[1][i]) * s[1][k], i == k ? 1.0 : 0.0, "S^H S = I");
}

TEST(Network, RefusesMalformedNetworks) {
    const Element r{Kind::Resistor, "R1", 1, 0, 50};
    const Network bad[] = {
        {2, {{Kind::Resistor, "R1", 1, 2, 50}}, {{1, 50}}},       // no node 2
        {2, {{Kind::Resistor, "R1", 1, 1, 50}}, {{1, 50}}},       // both ends on one node
        {2, {{Kind::Resistor, "R1", 1, 0, 0}}, {{1, 50}}},        // no value
        {2, {{Kind::Capacitor, "C1", 1, 0, -1}}, {{1, 50}}},      // negative value
        {2, {{Kind::Line, "TL1", 1, 0, 50, 1.0, 0}}, {{1, 50}}},  // no frequency for its length
        {2, {r}, {}},                                             // no port
        {2, {r}, {{0, 50}}},                                      // port on ground
        {2, {r}, {{1, 50, 1}}},                                   // port returning to itself
        {2, {r}, {{1, 0}}},                                       // port without an impedance
    };
    for (const Network& net : bad)
        EXPECT_THROW(ScatteringMatrix(net, 1e6), std::invalid_argument);
    const Network good{2, {r}, {{1, 50}}};
    EXPECT_THROW(ScatteringMatrix(good, -1.0), std::invalid_argument);
    EXPECT_THROW(NodeVoltages(good, 1, 0.0), std::invalid_argument);

    // Node 3 hangs from node 2 by a capacitor only: floating at DC, not above.
    const Network floating{
        4, {{Kind::Resistor, "R1", 1, 2, 50}, {Kind::Capacitor, "C1", 2, 3, 1e-9}}, {{1, 50}, {2, 50}}};
    EXPECT_THROW(ScatteringMatrix(floating, 0.0), std::domain_error);
    EXPECT_NO_THROW(ScatteringMatrix(floating, 1e6));
}

}  // namespace
