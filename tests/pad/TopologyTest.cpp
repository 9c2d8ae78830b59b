// SPDX-License-Identifier: MIT
#include "Topology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Every topology in the shapes it comes in.
std::vector<PadSpec> Shapes() {
    std::vector<PadSpec> shapes;
    for (const TopologyInfo& info : Topologies()) {
        shapes.push_back({info.topology});
        if (info.unequalImpedances) {
            shapes.push_back({info.topology, 50, 75});
            shapes.push_back({info.topology, 600, 1});
        }
        if (info.balancedForm)
            shapes.push_back({info.topology, 75, 50, true});
        if (info.ways)
            shapes.push_back({info.topology, 75, 75, false, 5});
        if (info.topology == Topology::QuarterWaveSeries || info.topology == Topology::QuarterWaveShunt)
            shapes.push_back({info.topology, 50, 50, false, 2, 2.4e9, true});
    }
    return shapes;
}

std::string Describe(const PadSpec& spec) {
    return std::string(InfoOf(spec.topology).name) + " " + std::to_string(spec.zin) + "/" + std::to_string(spec.zout) +
           (spec.balanced ? " balanced" : "") + " ways " + std::to_string(spec.ways) + (spec.lumped ? " lumped" : "");
}

bool MatchesInput(Topology t) { return t != Topology::Series && t != Topology::Shunt; }
bool MatchesOutput(Topology t) { return MatchesInput(t) && t != Topology::LSeriesFirst && t != Topology::LShuntFirst; }

TEST(Topology, ExactDesignGivesItsLossAndMatchesWhereTheTopologyMatches) {
    for (const PadSpec& spec : Shapes()) {
        const double minimum = MinimumLoss_dB(spec);
        for (double A : {0.01, 0.5, 3.0, 10.0, 40.0, 100.0}) {
            if (A <= minimum)
                continue;
            const PadFigures f = AnalyseTopology(spec, DesignTopology(spec, A));
            EXPECT_NEAR(f.insertionLoss_dB / A, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
            if (MatchesInput(spec.topology)) {
                EXPECT_GT(f.returnLossIn_dB, 200.0) << Describe(spec) << " at " << A << " dB";
            }
            if (MatchesOutput(spec.topology)) {
                EXPECT_GT(f.returnLossOut_dB, 200.0) << Describe(spec) << " at " << A << " dB";
            }
            if (f.imageIn && MatchesOutput(spec.topology)) {
                EXPECT_NEAR(*f.imageIn / spec.zin, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
                EXPECT_NEAR(*f.imageOut / spec.zout, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
            }
        }
    }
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
    std::vector<NamedValue> given;  // each resistor a little off its exact value
    double figures[5];              // loss, return losses in and out, image impedances (NAN: none)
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

}  // namespace
