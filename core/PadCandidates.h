// SPDX-License-Identifier: MIT
// Standard-value pads: for a designed pad, the pairs of standard resistors
// around its exact values, ranked by how closely they behave like it.
#ifndef BRENLOC_CORE_PADCANDIDATES_H
#define BRENLOC_CORE_PADCANDIDATES_H

#include "PadDesign.h"
#include "StandardValues.h"

#include <vector>

// One resistor position, filled by one standard resistor or two.
struct Part {
    enum class Join { Single, Series, Parallel };
    double ohms;    // the resulting resistance
    double first;   // the standard value, or the larger of two in series,
    double second;  // or the smaller of two in parallel; 0 for a single one
    Join join;
};

struct Candidate {
    Part R1;
    Part R2;
    PadAnalysis analysis;  // in the Z0 system
    double score;          // the ranking error, smaller is better
};

// The parts of the series nearest below and above ohms: single values, and
// with combine also the nearest sums and parallel pairs of two values, the
// smaller at least a tenth of the larger.
std::vector<Part> PartsAround(const ESeries& series, double ohms, bool combine);

// Candidate pairs for the pad of A_dB in Z0, best first. The score puts the
// transmission's error (insertion loss off the attenuation, in nepers) and
// the input reflection coefficient together in quadrature; at equal score
// fewer resistors come first.
std::vector<Candidate> RankCandidates(double A_dB, double Z0, const ESeries& series, bool combine);

#endif
