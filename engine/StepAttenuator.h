// SPDX-License-Identifier: MIT
// Switched step attenuators: a cascade of pads, each switched in or
// bypassed by an ideal through, built from standard parts so that the worst
// attenuation error over all of its states is as small as it can be.
#ifndef BRENLOC_ENGINE_STEPATTENUATOR_H
#define BRENLOC_ENGINE_STEPATTENUATOR_H

#include "PadSpec.h"
#include "StandardValues.h"

#include <span>
#include <vector>

// A stage is a Pi or a T pad (Topology::Pi, Topology::T) matched to Z0.
// Pi: the series resistor and each of the two equal shunts. T: each of the
// two equal series arms and the shunt.
struct StageParts {
    double series;
    double shunt;
};

struct StepState {
    unsigned mask;            // bit i set: stage i switched in
    double nominal_dB;        // the sum of the steps switched in
    double insertionLoss_dB;  // of the whole cascade between Z0 terminations
    double error_dB;          // insertion loss less nominal
    double returnLossIn_dB;   // at the input, the output loaded with Z0
    double returnLossOut_dB;  // at the output, the input loaded with Z0
};

struct StepDesign {
    std::vector<StageParts> stages;  // in the order of the steps
    std::vector<StepState> states;   // every state, by mask
    double worstError_dB;            // the largest |error_dB|
    bool exact;                      // false when the search stopped at kStepEvaluations
};

// The exact stage for a step of A_dB (> 0) matched to Z0.
StageParts ExactStage(double A_dB, Topology topology, double Z0);

// Every state of the cascade, solved as one network: the product of the
// chain matrices of the stages switched in, so that the mismatch between
// stages of real parts counts.
std::vector<StepState> StepStates(std::span<const StageParts> stages, std::span<const double> steps_dB,
                                  Topology topology, double Z0);

// How many standard values each side of an exact value a stage may take.
inline constexpr int kStepValuesEachSide = 3;
// The most stages a design takes.
inline constexpr int kMaxSteps = 12;
// The most states' errors the search computes, about a second's work: many
// equal steps can make the proof far longer, and the best design found by
// then is given, said not to be proven the least.
inline constexpr long kStepEvaluations = 40000000;

// The stages of single standard values, each resistor one of the
// kStepValuesEachSide values of the series on either side of its exact
// value, that make the worst |error| over all states least: the exact
// optimum over that space. A first design, improved one stage at a time,
// bounds a branch and bound over the stages: a partial choice fixes every
// state made of the stages chosen so far exactly, and the largest of those
// errors can only grow as stages are added; nor can any later stage, with
// the stages fixed, err less than its best choice does in the states it
// joins. A partial choice is dropped only when one of these reaches the
// best complete design found; at equal worst error the first found stays.
// std::invalid_argument when an exact value lies beyond the series' range.
StepDesign DesignSteps(std::span<const double> steps_dB, Topology topology, const ESeries& series, double Z0);

// The sets a stage may take in DesignSteps, by their error alone, smallest first.
std::vector<StageParts> StageChoices(double A_dB, Topology topology, const ESeries& series, double Z0);

#endif
