// SPDX-License-Identifier: MIT
#include "Network.h"
#include "StepAttenuator.h"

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
            topology == Topology::Pi ? std::vector<StageParts>{{3.3, 1800.0}, {27.0, 200.0}, {150.0, 62.0}}
                                     : std::vector<StageParts>{{1.5, 820.0}, {12.0, 100.0}, {39.0, 18.0}};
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

// The worst |error| of every combination of the given sets per stage.
double BruteForceWorst(const std::vector<double>& steps, Topology topology, double Z0,
                       const std::vector<std::vector<StageParts>>& choices) {
    std::vector<std::size_t> pick(steps.size(), 0);
    double best = INFINITY;
    for (;;) {
        std::vector<StageParts> stages;
        for (std::size_t i = 0; i < steps.size(); ++i)
            stages.push_back(choices[i][pick[i]]);
        double worst = 0.0;
        for (const StepState& state : StepStates(stages, steps, topology, Z0))
            worst = std::max(worst, std::abs(state.error_dB));
        best = std::min(best, worst);
        std::size_t i = 0;
        while (i < steps.size() && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == steps.size())
            return best;
    }
}

TEST(StepAttenuator, TheSearchFindsTheExhaustiveOptimumOfItsSpace) {
    struct Case {
        std::vector<double> steps;
        const char* series;
        Topology topology;
        double Z0;
    };
    for (const Case& c :
         {Case{{1.0, 2.0, 4.0}, "E24", Topology::Pi, 50.0}, Case{{0.5, 8.0, 16.0}, "E96", Topology::T, 50.0},
          Case{{3.0, 10.0, 20.0}, "E12", Topology::Pi, 600.0}, Case{{0.25, 0.5, 1.0}, "E6", Topology::T, 75.0}}) {
        const ESeries& series = *FindSeries(c.series);
        std::vector<std::vector<StageParts>> all;
        for (double step : c.steps)
            all.push_back(StageChoices(step, c.topology, series, c.Z0));
        const StepDesign design = DesignSteps(c.steps, c.topology, series, c.Z0);
        EXPECT_NEAR(design.worstError_dB, BruteForceWorst(c.steps, c.topology, c.Z0, all), 1e-12) << c.series;
    }
}

TEST(StepAttenuator, SixStagesBeatTheBestOfTheTwoNearestSetsPerStage) {
    const std::vector<double> steps{0.5, 1.0, 2.0, 4.0, 8.0, 16.0};
    for (Topology topology : {Topology::Pi, Topology::T}) {
        const ESeries& series = *FindSeries("E96");
        std::vector<std::vector<StageParts>> nearest;
        for (double step : steps) {
            std::vector<StageParts> choices = StageChoices(step, topology, series, 50.0);
            nearest.emplace_back(choices.begin(), choices.begin() + 2);
        }
        const StepDesign design = DesignSteps(steps, topology, series, 50.0);
        ASSERT_EQ(design.states.size(), 64u);
        EXPECT_LE(design.worstError_dB, BruteForceWorst(steps, topology, 50.0, nearest));
    }
}

TEST(StepAttenuator, RefusesAStageNoStandardValueReaches) {
    EXPECT_THROW(DesignSteps(std::vector{1e-9}, Topology::Pi, *FindSeries("E24"), 50.0), std::invalid_argument);
}

}  // namespace
