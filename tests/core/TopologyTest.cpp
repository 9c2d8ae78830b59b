// SPDX-License-Identifier: MIT
#include "TopologyPi.h"
#include "Topology.h"
#include "TopologyShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

TEST(Topology, ExactDesignGivesItsLossAndMatchesWhereTheTopologyMatches) {
    for (const PadSpec& spec : Shapes()) {
        const double minimum = MinimumLoss_dB(spec);
        for (double A : {0.01, 0.5, 3.0, 10.0, 40.0, 100.0}) {
            if (A <= minimum)
                continue;
            const PadFigures f = AnalyseTopology(spec, DesignTopology(spec, A));
            EXPECT_NEAR(f.insertionLoss_dB / A, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
            if (MatchesInput(spec)) {
                EXPECT_GT(f.returnLossIn_dB, 200.0) << Describe(spec) << " at " << A << " dB";
            }
            if (MatchesOutput(spec)) {
                EXPECT_GT(f.returnLossOut_dB, 200.0) << Describe(spec) << " at " << A << " dB";
            }
            if (f.imageIn && MatchesInput(spec) && MatchesOutput(spec)) {
                EXPECT_NEAR(*f.imageIn / spec.zin, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
                EXPECT_NEAR(*f.imageOut / spec.zout, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
            }
            // Matched, the input is its termination, whatever the image impedances.
            if (f.inputIn && InfoOf(spec.topology).matchesInput) {
                EXPECT_NEAR(*f.inputIn / spec.zin, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
            }
        }
    }
}

// An L between unequal impedances matches the side asked for at any loss,
// and at its least loss both, its series arm toward the higher impedance.
TEST(Topology, AnLPadMatchesTheSideAskedForAndAtItsLeastLossBoth) {
    const auto near = [](const PadParts& a, const PadParts& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i].value / b[i].value - 1.0) > 1e-12)
                return false;
        return true;
    };
    for (Topology l : {Topology::LSeriesFirst, Topology::LShuntFirst}) {
        const Topology other = l == Topology::LSeriesFirst ? Topology::LShuntFirst : Topology::LSeriesFirst;
        for (const auto& [zin, zout] : {std::pair{50.0, 75.0}, {75.0, 50.0}, {1.0, 600.0}}) {
            const PadSpec in{l, zin, zout}, out{l, zin, zout, false, 2, 1e9, false, true};
            const std::string where = Describe(in);
            for (double A : {MinimumLoss_dB(in) + 0.5, 40.0}) {
                const PadFigures matchedIn = AnalyseTopology(in, DesignTopology(in, A));
                const PadFigures matchedOut = AnalyseTopology(out, DesignTopology(out, A));
                EXPECT_NEAR(matchedIn.insertionLoss_dB / A, 1.0, 1e-12) << where;
                EXPECT_NEAR(matchedOut.insertionLoss_dB / A, 1.0, 1e-12) << where;
                EXPECT_GT(matchedIn.returnLossIn_dB, 200.0) << where;
                EXPECT_LT(matchedIn.returnLossOut_dB, 60.0) << where;
                EXPECT_GT(matchedOut.returnLossOut_dB, 200.0) << where;
                // Matched at the output it is the other L turned round, matched at its input.
                EXPECT_TRUE(near(DesignTopology(out, A), DesignTopology({other, zout, zin}, A))) << where;
            }
            if ((l == Topology::LSeriesFirst) == (zin > zout)) {
                const PadFigures least = AnalyseTopology(in, DesignMinimumLoss(in));
                EXPECT_NEAR(least.insertionLoss_dB / MinimumLoss_dB(in), 1.0, 1e-12) << where;
                EXPECT_GT(least.returnLossIn_dB, 200.0) << where;
                EXPECT_GT(least.returnLossOut_dB, 200.0) << where;
            } else {
                EXPECT_THROW(DesignMinimumLoss(in), std::domain_error) << where;
            }
        }
    }
}

// The isolation between a splitter's first two outputs: the exact design's
// ports are alike, so it is the loss; a set off it reads it from S32.
TEST(Topology, ASplittersIsolationIsTheTransmissionBetweenTwoOutputs) {
    for (int ways : {2, 3, 5}) {
        const PadSpec spec{Topology::Splitter, 50, 50, false, ways};
        for (double A : {MinimumLoss_dB(spec) + 0.5, 20.0}) {
            PadParts parts = DesignTopology(spec, A);
            EXPECT_NEAR(*AnalyseTopology(spec, parts).isolation_dB, A, 1e-9) << ways << " ways at " << A << " dB";
            for (PadPart& part : parts)
                part.value *= part.name == "R3" ? 1.2 : 0.9;
            const auto s = ScatteringMatrix(BuildTopology(spec, parts), 0.0);
            EXPECT_NEAR(*AnalyseTopology(spec, parts).isolation_dB, -20.0 * std::log10(std::abs(s[2][1])), 1e-9)
                << ways << " ways at " << A << " dB";
        }
    }
    EXPECT_FALSE(AnalyseTopology({Topology::T}, DesignTopology({Topology::T}, 10.0)).isolation_dB);
}

}  // namespace

namespace {

struct NamedValue {
    const char* name;
    double value;
};

struct Reference {
    const char* topology;
    double zin, zout;
    bool balanced;
    int ways;
    bool lumped;
    double A_dB;
    std::vector<NamedValue> exact;
    std::vector<NamedValue> given;   // each resistor a little off its exact value
    double figures[5];               // loss, return losses in and out, image impedances (NAN: none)
    std::vector<NamedValue> powers;  // in each resistor and load, watts of 1 W available
};

const Reference kReferences[] = {
#include "TopologyReferences.inc"
};

PadSpec SpecOf(const Reference& r) {
    PadSpec spec{*TopologyNamed(r.topology), r.zin, r.zout, r.balanced, r.ways};
    if (r.lumped)
        spec.frequency_Hz = 2.4e9, spec.lumped = true;
    return spec;
}

Element::Kind KindOf(std::string_view name) {
    if (name.starts_with("TL"))
        return Element::Kind::Line;
    if (name.starts_with("L"))
        return Element::Kind::Inductor;
    if (name.starts_with("C"))
        return Element::Kind::Capacitor;
    return Element::Kind::Resistor;
}

std::string Describe(const Reference& r) {
    return std::string(r.topology) + " " + std::to_string(r.zin) + "/" + std::to_string(r.zout) +
           (r.balanced ? " balanced" : "") + " ways " + std::to_string(r.ways) + (r.lumped ? " lumped" : "") + " at " +
           std::to_string(r.A_dB) + " dB";
}

constexpr double kRelative = 1e-12;

TEST(TopologyAccuracy, DesignsAgreeWithFiftyDigitClosedForms) {
    for (const Reference& r : kReferences) {
        const PadParts parts = DesignTopology(SpecOf(r), r.A_dB);
        ASSERT_EQ(parts.size(), r.exact.size()) << Describe(r);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].name, r.exact[i].name) << Describe(r);
            EXPECT_NEAR(parts[i].value / r.exact[i].value, 1.0, kRelative) << Describe(r) << " " << parts[i].name;
        }
    }
}

TEST(TopologyAccuracy, FiguresOfGivenPartsAgreeWithAFiftyDigitNodalSolve) {
    for (const Reference& r : kReferences) {
        PadParts given;
        for (const NamedValue& part : r.given)
            given.push_back({part.name, KindOf(part.name), part.value});
        const PadFigures f = AnalyseTopology(SpecOf(r), given);
        const double got[] = {f.insertionLoss_dB, f.returnLossIn_dB, f.returnLossOut_dB, f.imageIn.value_or(NAN),
                              f.imageOut.value_or(NAN)};
        const char* what[] = {"insertion loss", "input return loss", "output return loss", "input image",
                              "output image"};
        for (int i = 0; i < 5; ++i) {
            if (std::isnan(r.figures[i]))
                EXPECT_TRUE(std::isnan(got[i])) << Describe(r) << " " << what[i];
            else
                EXPECT_NEAR(got[i] / r.figures[i], 1.0, kRelative) << Describe(r) << " " << what[i];
        }
    }
}

TEST(TopologyAccuracy, PowersOfGivenPartsAgreeWithAFiftyDigitNodalSolve) {
    for (const Reference& r : kReferences) {
        PadParts given;
        for (const NamedValue& part : r.given)
            given.push_back({part.name, KindOf(part.name), part.value});
        const TopologyPower power = PowerOf(SpecOf(r), given, 30.0);  // 1 W
        std::vector<PowerShare> shares = power.resistors;
        shares.insert(shares.end(), power.loads.begin(), power.loads.end());
        ASSERT_EQ(shares.size(), r.powers.size()) << Describe(r);
        for (const NamedValue& want : r.powers) {
            const auto got = std::find_if(shares.begin(), shares.end(),
                                          [&](const PowerShare& share) { return share.name == want.name; });
            ASSERT_NE(got, shares.end()) << Describe(r) << " " << want.name;
            EXPECT_NEAR(got->mW / 1000.0 / want.value, 1.0, kRelative) << Describe(r) << " " << want.name;
        }
    }
}

}  // namespace

namespace {

TEST(TopologyPower, PiSharesAgreeWithThePadsOwnDividerAndEveryTopologyAddsUp) {
    // The symmetric Pi against the divider chain of the existing pad code.
    const PadSpec pi{Topology::Pi, 75, 75};
    const PadParts parts{
        {"R1", Element::Kind::Resistor, 100}, {"R2", Element::Kind::Resistor, 82}, {"R3", Element::Kind::Resistor, 82}};
    const TopologyPower power = PowerOf(pi, parts, 30);
    const PadPower want = PadDissipation(30, 100, 82, 75);
    ASSERT_EQ(power.resistors.size(), 3u);
    EXPECT_NEAR(power.resistors[0].mW / want.R2in_mW, 1.0, 1e-13) << power.resistors[0].name;
    EXPECT_NEAR(power.resistors[1].mW / want.R1_mW, 1.0, 1e-13) << power.resistors[1].name;
    EXPECT_NEAR(power.resistors[2].mW / want.R2out_mW, 1.0, 1e-13) << power.resistors[2].name;
    EXPECT_NEAR(power.loads.at(0).mW / want.output_mW, 1.0, 1e-13);
    EXPECT_NEAR(power.input_mW / want.input_mW, 1.0, 1e-13);

    // Every pad takes in the available power less what it reflects, and
    // its first load that power less the insertion loss.
    for (const PadSpec& spec : Shapes()) {
        const double A = std::max(10.0, MinimumLoss_dB(spec) + 1.0);
        const PadParts design = DesignTopology(spec, A);
        const TopologyPower p = PowerOf(spec, design, 20);
        const double reflected = std::pow(10.0, -AnalyseTopology(spec, design).returnLossIn_dB / 10.0);
        EXPECT_NEAR(p.input_mW / (100.0 * (1.0 - reflected)), 1.0, 1e-12) << Describe(spec);
        EXPECT_NEAR(p.loads.at(0).mW / (100.0 * std::pow(10.0, -A / 10.0)), 1.0, 1e-9) << Describe(spec);
        EXPECT_EQ(p.loads.size(), spec.topology == Topology::Splitter ? static_cast<std::size_t>(spec.ways) : 1u);
    }
}

}  // namespace
