// SPDX-License-Identifier: MIT
// The engine with a topology added by the design note's steps alone: the
// dummy is listed, named, designed, searched, drawn and reported like every
// other, and the engine builds with it though a switch over the topologies
// that missed it would not.
#include "PadCommands.h"
#include "ReportWriters.h"
#include "TopologyCandidates.h"
#include "TopologyScattering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Its reference, to 25 digits: R1 = 2 Z0 (10^(A/20) - 1) and its return loss
// -20 log10(R1 / (R1 + 2 Z0)), for 6 dB in 50 ohms.
constexpr double kR1 = 99.52623149688796013524554;
constexpr double kReturnLoss_dB = 6.041248798566008167735422;

const PadSpec kDummy{Topology::Dummy};

class StringOutput : public Output {
public:
    void Write(std::string_view text) override { written += text; }
    std::string written;
};

TEST(AddedTopology, IsListedLastAndFoundByItsName) {
    ASSERT_FALSE(Topologies().empty());
    EXPECT_EQ(Topologies().back().topology, Topology::Dummy);
    EXPECT_EQ(TopologyNamed("dummy"), Topology::Dummy);
    for (std::size_t i = 0; i < Topologies().size(); ++i) {
        const TopologyInfo& info = Topologies()[i];
        EXPECT_EQ(static_cast<std::size_t>(info.topology), i) << info.name << ": its row is not at its place";
        EXPECT_EQ(InfoOf(info.topology).name, info.name);
        EXPECT_EQ(TopologyNamed(info.name), info.topology) << info.name;
    }
}

TEST(AddedTopology, DesignsAndAnalysesAsItsReferenceSays) {
    const PadParts design = DesignTopology(kDummy, 6.0);
    ASSERT_EQ(PositionNames(kDummy), std::vector<std::string>{"R1"});
    ASSERT_EQ(design.size(), 1U);
    EXPECT_NEAR(design[0].value, kR1, 1e-13 * kR1);
    const PadFigures figures = AnalyseTopology(kDummy, design);
    EXPECT_NEAR(figures.insertionLoss_dB, 6.0, 1e-12);
    EXPECT_NEAR(figures.returnLossIn_dB, kReturnLoss_dB, 1e-11);
    const PadScattering quick = ScatteringOf(kDummy, design, {design[0].value});
    const auto s = ScatteringMatrix(BuildTopology(kDummy, design), 0.0);
    EXPECT_NEAR(std::abs(quick.s11), std::abs(s[0][0]), 1e-12);
    EXPECT_NEAR(std::abs(quick.s21), std::abs(s[1][0]), 1e-12);
}

TEST(AddedTopology, GoesThroughTheSearchAndTheReports) {
    const PadParts design = DesignTopology(kDummy, 6.0);
    const PartSpace space(*FindSeries("E24"), false);
    const std::vector<TopologyCandidate> best = BestTopologyCandidates(kDummy, 6.0, design, space, 3);
    ASSERT_EQ(best.size(), 3U);
    double least = INFINITY;  // over every standard value, tried one by one
    const ScoreTarget target = TargetOf(kDummy, 6.0, design);
    for (int i = 0; i < space.valueCount(); ++i) {
        const PadParts set = WithParts(kDummy, design, {space.Single(i)});
        least = std::min(least, TopologyScore(kDummy, set, AnalyseTopology(kDummy, set), target));
    }
    EXPECT_NEAR(best[0].score, least, 1e-12);

    PadOptions o;
    o.command = Command::Design;
    o.operands = {6.0};
    o.pad = kDummy;
    for (Format format : {Format::Aligned, Format::Json, Format::Csv}) {
        StringOutput out;
        Render(DesignReport(o), format, out);
        EXPECT_NE(out.written.find("dummy"), std::string::npos) << out.written;
        EXPECT_NE(out.written.find("R1"), std::string::npos) << out.written;
    }
}

}  // namespace
