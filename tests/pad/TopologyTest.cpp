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
            if (MatchesInput(spec.topology))
                EXPECT_GT(f.returnLossIn_dB, 200.0) << Describe(spec) << " at " << A << " dB";
            if (MatchesOutput(spec.topology))
                EXPECT_GT(f.returnLossOut_dB, 200.0) << Describe(spec) << " at " << A << " dB";
            if (f.imageIn && MatchesOutput(spec.topology)) {
                EXPECT_NEAR(*f.imageIn / spec.zin, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
                EXPECT_NEAR(*f.imageOut / spec.zout, 1.0, 1e-12) << Describe(spec) << " at " << A << " dB";
            }
        }
    }
}

}  // namespace
