// SPDX-License-Identifier: MIT
#include "Network.h"
#include "StepAttenuator.h"
#include "Tolerance.h"
#include "Topology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using K = Element::Kind;

double Loss(double magnitude) { return -20.0 * std::log10(magnitude); }

// The stages switched in, one after another, as a network of nodes.
Network Cascade(const std::vector<StageParts>& stages, unsigned mask, Topology topology, double Z0) {
    Network network{2, {}, {}};
    int input = 1;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!((mask >> i) & 1U))
            continue;
        const StageParts& p = stages[i];
        const int output = network.nodeCount++;
        if (topology == Topology::Pi) {
            network.elements.insert(network.elements.end(), {{K::Resistor, "Ra", input, 0, p.shunt},
                                                             {K::Resistor, "Rs", input, output, p.series},
                                                             {K::Resistor, "Rb", output, 0, p.shunt}});
        } else {
            const int middle = network.nodeCount++;
            network.elements.insert(network.elements.end(), {{K::Resistor, "Ra", input, middle, p.series},
                                                             {K::Resistor, "Rp", middle, 0, p.shunt},
                                                             {K::Resistor, "Rb", middle, output, p.series}});
        }
        input = output;
    }
    network.ports = {{1, Z0}, {input, Z0}};
    return network;
}

TEST(StepAttenuator, ExactStagesMatchAndAttenuateAsAsked) {
    for (Topology topology : {Topology::Pi, Topology::T})
        for (double A : {0.01, 0.5, 6.0, 20.0, 60.0}) {
            const StageParts exact = ExactStage(A, topology, 75.0);
            const StepState state = StepStates(std::vector{exact}, std::vector{A}, topology, 75.0)[1];
            EXPECT_NEAR(state.insertionLoss_dB, A, 1e-12 * A) << A;
            EXPECT_GT(state.returnLossIn_dB, 200.0) << A;
        }
}

TEST(StepAttenuator, EveryStateIsTheWholeCascadeSolvedAsOneNetwork) {
    const std::vector<double> steps{0.5, 4.0, 16.0};
    for (Topology topology : {Topology::Pi, Topology::T}) {
        // Parts well off their exact values, so that the stages load each other.
        const std::vector<StageParts> stages =
            topology == Topology::Pi
                ? std::vector<StageParts>{{3.3, 1800.0, {}, {}}, {27.0, 200.0, {}, {}}, {150.0, 62.0, {}, {}}}
                : std::vector<StageParts>{{1.5, 820.0, {}, {}}, {12.0, 100.0, {}, {}}, {39.0, 18.0, {}, {}}};
        const std::vector<StepState> states = StepStates(stages, steps, topology, 50.0);
        ASSERT_EQ(states.size(), 8u);
        double sumOfStageErrors = 0.0, cascadeError = states[7].error_dB;
        // Every stage bypassed is the through itself.
        EXPECT_EQ(states[0].insertionLoss_dB, 0.0);
        EXPECT_EQ(states[0].returnLossIn_dB, INFINITY);
        for (const StepState& state : std::span(states).subspan(1)) {
            const auto s = ScatteringMatrix(Cascade(stages, state.mask, topology, 50.0), 0.0);
            EXPECT_NEAR(state.insertionLoss_dB, Loss(std::abs(s[1][0])), 1e-11) << state.mask;
            EXPECT_NEAR(state.returnLossIn_dB, Loss(std::abs(s[0][0])), 1e-9) << state.mask;
            EXPECT_NEAR(state.returnLossOut_dB, Loss(std::abs(s[1][1])), 1e-9) << state.mask;
            if (state.mask == 1 || state.mask == 2 || state.mask == 4)
                sumOfStageErrors += state.error_dB;
        }
        // The mismatch between the stages is real: the errors do not add.
        EXPECT_GT(std::abs(cascadeError - sumOfStageErrors), 1e-4);
    }
}

// The worst state of every combination of the given sets per stage, by the
// criterion, smallest first.
std::vector<double> BruteForceWorsts(const std::vector<double>& steps, Topology topology, double Z0,
                                     const std::vector<std::vector<StageParts>>& choices,
                                     StepCriterion criterion = StepCriterion::Loss) {
    std::vector<std::size_t> pick(steps.size(), 0);
    std::vector<double> worsts;
    for (;;) {
        std::vector<StageParts> stages;
        for (std::size_t i = 0; i < steps.size(); ++i)
            stages.push_back(choices[i][pick[i]]);
        double worst = 0.0;
        for (const StepState& state : StepStates(stages, steps, topology, Z0))
            worst = std::max(worst, criterion == StepCriterion::Loss ? std::abs(state.error_dB) : state.score);
        worsts.push_back(worst);
        std::size_t i = 0;
        while (i < steps.size() && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == steps.size()) {
            std::sort(worsts.begin(), worsts.end());
            return worsts;
        }
    }
}

double BruteForceWorst(const std::vector<double>& steps, Topology topology, double Z0,
                       const std::vector<std::vector<StageParts>>& choices) {
    return BruteForceWorsts(steps, topology, Z0, choices).front();
}

TEST(StepAttenuator, TheSearchFindsTheExhaustiveOptimumOfItsSpace) {
    struct Case {
        std::vector<double> steps;
        const char* series;
        Topology topology;
        double Z0;
        bool combine = false;
    };
    for (const Case& c :
         {Case{{1.0, 2.0, 4.0}, "E24", Topology::Pi, 50.0}, Case{{0.5, 8.0, 16.0}, "E96", Topology::T, 50.0},
          Case{{3.0, 10.0, 20.0}, "E12", Topology::Pi, 600.0}, Case{{0.25, 0.5, 1.0}, "E6", Topology::T, 75.0},
          Case{{3.0, 10.0}, "E12", Topology::Pi, 50.0, true}}) {
        const PartSpace space(*FindSeries(c.series), c.combine);
        for (StepCriterion criterion : {StepCriterion::Loss, StepCriterion::Match}) {
            std::vector<std::vector<StageParts>> all;
            for (double step : c.steps)
                all.push_back(StageChoices(step, c.topology, space, c.Z0, criterion));
            const std::vector<double> brute = BruteForceWorsts(c.steps, c.topology, c.Z0, all, criterion);
            // The best four, each the n-th least of every combination.
            const std::vector<StepDesign> designs = DesignSteps({c.steps, c.topology, c.Z0, criterion, 4}, space);
            ASSERT_EQ(designs.size(), 4u) << c.series;
            for (std::size_t i = 0; i < designs.size(); ++i) {
                const double worst =
                    criterion == StepCriterion::Loss ? designs[i].worstError_dB : designs[i].worstScore;
                EXPECT_NEAR(worst, brute[i], 1e-12) << c.series << " design " << i + 1;
            }
        }
    }
}

// Pairs of parts reach closer than the series' single values.
TEST(StepAttenuator, CombinationsBuildStagesOfPairs) {
    const std::vector<double> steps{1.0, 2.0, 4.0};
    const ESeries& series = *FindSeries("E24");
    const StepDesign single = DesignSteps({steps, Topology::Pi, 50.0}, PartSpace(series, false)).front();
    const StepDesign paired = DesignSteps({steps, Topology::Pi, 50.0}, PartSpace(series, true)).front();
    EXPECT_LT(paired.worstError_dB, single.worstError_dB / 10.0);
    const bool anyPair = std::any_of(paired.stages.begin(), paired.stages.end(), [](const StageParts& s) {
        return s.seriesPart->join != Part::Join::Single || s.shuntPart->join != Part::Join::Single;
    });
    EXPECT_TRUE(anyPair);
}

TEST(StepAttenuator, SixStagesBeatTheBestOfTheTwoNearestSetsPerStage) {
    const std::vector<double> steps{0.5, 1.0, 2.0, 4.0, 8.0, 16.0};
    for (Topology topology : {Topology::Pi, Topology::T}) {
        const ESeries& series = *FindSeries("E96");
        std::vector<std::vector<StageParts>> nearest;
        for (double step : steps) {
            std::vector<StageParts> choices = StageChoices(step, topology, PartSpace(series, false), 50.0);
            nearest.emplace_back(choices.begin(), choices.begin() + 2);
        }
        const StepDesign design = DesignSteps({steps, topology, 50.0}, PartSpace(series, false)).front();
        ASSERT_EQ(design.states.size(), 64u);
        EXPECT_LE(design.worstError_dB, BruteForceWorst(steps, topology, 50.0, nearest));
    }
}

TEST(StepAttenuator, EachPartDissipatesWhatItsStageGivesIt) {
    const double dBm = 30.0, available_mW = 1000.0;
    for (Topology topology : {Topology::Pi, Topology::T}) {
        // Parts off their exact values, so that the stages load each other.
        const std::vector<StageParts> stages =
            topology == Topology::Pi ? std::vector<StageParts>{{62.0, 110.0, {}, {}}, {270.0, 68.0, {}, {}}}
                                     : std::vector<StageParts>{{24.0, 36.0, {}, {}}, {43.0, 10.0, {}, {}}};
        // One stage alone: as the topology's own pad of the same parts.
        const StagePower alone = StateDissipation(stages, 1, topology, 50.0, dBm)[0];
        const PadParts parts{
            {"R1", Element::Kind::Resistor, stages[0].series},
            {"R2", Element::Kind::Resistor, stages[0].shunt},
            {"R3", Element::Kind::Resistor, topology == Topology::Pi ? stages[0].shunt : stages[0].series}};
        const TopologyPower reference = PowerOf({topology, 50.0, 50.0}, parts, dBm);
        for (const PowerShare& share : reference.resistors)
            EXPECT_NEAR(alone[static_cast<std::size_t>(share.name[1] - '1')], share.mW, 1e-9) << share.name;
        // Both stages: what goes in is what the parts and the load take,
        // and the last resistor's share against the load's is its ratio to Z0.
        const std::vector<StagePower> both = StateDissipation(stages, 3, topology, 50.0, dBm);
        const StepState state = StepStates(stages, std::vector{10.0, 20.0}, topology, 50.0)[3];
        const double load_mW = available_mW * std::pow(10.0, -state.insertionLoss_dB / 10.0);
        const double input_mW = available_mW * (1.0 - std::pow(10.0, -state.returnLossIn_dB / 10.0));
        double taken = load_mW;
        for (const StagePower& stage : both)
            for (double mW : stage)
                taken += mW;
        EXPECT_NEAR(taken, input_mW, 1e-9);
        const double last =
            topology == Topology::Pi ? load_mW * 50.0 / stages[1].shunt : load_mW * stages[1].series / 50.0;
        EXPECT_NEAR(both[1][2], last, 1e-9);
        EXPECT_EQ(StateDissipation(stages, 2, topology, 50.0, dBm)[0], (StagePower{0.0, 0.0, 0.0}));
    }
}

TEST(StepAttenuator, TheRangesAreTheWorstCaseOfEveryPartOnItsOwn) {
    const std::vector<double> steps{2.0, 6.0};
    for (Topology topology : {Topology::Pi, Topology::T})
        for (double tolerance : {0.001, 0.05}) {
            const std::vector<StageParts> stages =
                DesignSteps({steps, topology, 50.0}, PartSpace(*FindSeries("E12"), false)).front().stages;
            for (unsigned mask : {1U, 3U}) {
                const StateRanges ranges = StateToleranceRanges(stages, mask, topology, 50.0, tolerance);
                const ToleranceRanges corners = WorstCase(Cascade(stages, mask, topology, 50.0), tolerance);
                const std::pair<FigureRange, FigureRange> pairs[] = {
                    {ranges.insertionLoss_dB, corners.insertionLoss_dB},
                    {ranges.returnLossIn_dB, corners.returnLoss_dB[0]},
                    {ranges.returnLossOut_dB, corners.returnLoss_dB[1]}};
                for (const auto& [range, corner] : pairs) {
                    EXPECT_NEAR(range.low, corner.low, 1e-9) << mask << " " << tolerance;
                    if (std::isinf(corner.high))
                        EXPECT_EQ(range.high, corner.high) << mask << " " << tolerance;
                    else
                        EXPECT_NEAR(range.high, corner.high, 1e-6) << mask << " " << tolerance;
                }
            }
        }
}

TEST(StepAttenuator, RefusesAStageNoStandardValueReaches) {
    const std::vector steps{1e-9};
    EXPECT_THROW(DesignSteps({steps, Topology::Pi, 50.0}, PartSpace(*FindSeries("E24"), false)), std::invalid_argument);
}

}  // namespace
