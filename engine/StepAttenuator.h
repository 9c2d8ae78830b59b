// SPDX-License-Identifier: MIT
// Switched step attenuators: a cascade of pads, each switched in or
// bypassed by an ideal through, built from standard parts so that the worst
// error over all of its states is as small as it can be.
#ifndef BRENLOC_ENGINE_STEPATTENUATOR_H
#define BRENLOC_ENGINE_STEPATTENUATOR_H

#include "PadSpec.h"
#include "StandardValuesParts.h"
#include "Tolerance.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

// A stage is a Pi or a T pad (Topology::Pi, Topology::T) matched to Z0.
// Pi: the series resistor and each of the two equal shunts. T: each of the
// two equal series arms and the shunt. The parts say how a standard set
// builds each value; an exact stage has none.
struct StageParts {
    double series;
    double shunt;
    std::optional<Part> seriesPart, shuntPart;
};

// What a design's worst state is judged by: its loss error alone, or, as
// design ranks its sets, the loss error in nepers and both ports'
// reflection coefficients in quadrature.
enum class StepCriterion { Loss, Match };

struct StepState {
    unsigned mask;            // bit i set: stage i switched in
    double nominal_dB;        // the sum of the steps switched in
    double insertionLoss_dB;  // of the whole cascade between Z0 terminations
    double error_dB;          // insertion loss less nominal
    double returnLossIn_dB;   // at the input, the output loaded with Z0
    double returnLossOut_dB;  // at the output, the input loaded with Z0
    double score;             // the match criterion's error of the state
};

struct StepDesign {
    std::vector<StageParts> stages;  // in the order of the steps
    std::vector<StepState> states;   // every state, by mask
    double worstError_dB;            // the largest |error_dB|
    double worstScore;               // the largest score
    bool exact;                      // false when the search stopped at kStepEvaluations
};

// The exact stage for a step of A_dB (> 0) matched to Z0.
StageParts ExactStage(double A_dB, Topology topology, double Z0);

// Every state of the cascade, solved as one network: the product of the
// chain matrices of the stages switched in, so that the mismatch between
// stages of real parts counts.
std::vector<StepState> StepStates(std::span<const StageParts> stages, std::span<const double> steps_dB,
                                  Topology topology, double Z0);

// How many parts each side of an exact value a stage may take.
inline constexpr int kStepValuesEachSide = 3;
// The most stages a design takes.
inline constexpr int kMaxSteps = 12;
// The most states' errors the search computes, about a second's work: many
// equal steps can make the proof far longer, and the best designs found by
// then are given, said not to be proven the least.
inline constexpr long kStepEvaluations = 40000000;

struct StepRequest {
    std::span<const double> steps_dB;
    Topology topology;
    double Z0;
    StepCriterion criterion = StepCriterion::Loss;
    int count = 1;  // designs wanted
};

// The `count` designs, best first, whose stages are each built of the
// kStepValuesEachSide parts of the space on either side of its exact values
// and whose worst state by the criterion is least: the exact optimum over
// that space. A first design, improved one stage at a time, bounds a branch
// and bound over the stages (while one design is wanted; for more, the
// count-th found so far does): a partial choice fixes every state made of
// the stages chosen so far exactly, and the worst of those can only grow as
// stages are added; nor can any later stage, with the stages fixed, do
// better than its best choice does in the states it joins. A partial choice
// is dropped only when one of these reaches the bound; at an equal worst
// state the design found first ranks first. Fewer designs only when the
// space holds fewer. std::invalid_argument when an exact value lies beyond
// the space's values.
std::vector<StepDesign> DesignSteps(const StepRequest& request, const PartSpace& space);

// The sets a stage may take in DesignSteps, by the criterion's error of the
// stage alone, smallest first.
std::vector<StageParts> StageChoices(double A_dB, Topology topology, const PartSpace& space, double Z0,
                                     StepCriterion criterion = StepCriterion::Loss);

// The power each resistor of each stage takes in the state `mask`, fed by
// a matched source of available_dBm and loaded with Z0, in mW: by stage, in
// the order of the topology's names (Pi: R1 the series resistor, R2 the
// input shunt, R3 the output shunt; T: R1 the input arm, R2 the shunt, R3 the
// output arm); nothing for a stage bypassed.
using StagePower = std::array<double, 3>;
std::vector<StagePower> StateDissipation(std::span<const StageParts> stages, unsigned mask, Topology topology,
                                         double Z0, double available_dBm);

// The extremes of the state `mask`'s insertion loss and of its return
// loss at each end with every resistor anywhere within its value * (1 +-
// tolerance), exactly. Every entry of a resistive ladder's chain matrix,
// and so of the cascade's, is a polynomial with positive coefficients in the
// series resistances and the shunt conductances, and so is A + B/Z0 + C Z0 +
// D, whose rise is the loss's: the least loss has every series part low and
// every shunt high, the greatest the other way round. The resistance seen
// at either end, the other loaded with Z0, only rises with every resistor
// (Rayleigh's monotonicity), and the reflection with it: its extremes have
// every part low and every part high, and the best return loss is infinite
// where they differ in sign. A pair of parts scales with its parts.
struct StateRanges {
    FigureRange insertionLoss_dB, returnLossIn_dB, returnLossOut_dB;
};
StateRanges StateToleranceRanges(std::span<const StageParts> stages, unsigned mask, Topology topology, double Z0,
                                 double tolerance);

#endif
