// SPDX-License-Identifier: MIT
// Standard parts for a pad of any topology: the best sets of one to four
// resistors a space of standard values can build, found by a search that
// is exact over the whole space.
#ifndef BRENLOC_ENGINE_TOPOLOGYCANDIDATES_H
#define BRENLOC_ENGINE_TOPOLOGYCANDIDATES_H

#include "StandardValuesParts.h"
#include "Topology.h"

#include <vector>

struct TopologyCandidate {
    std::vector<Part> parts;  // one for each of PositionNames(spec), in that order
    PadFigures figures;
    double score;  // the ranking error, smaller is better
};

// The ranking error of a set of parts for the pad of A_dB: the transmission's
// error (insertion loss off the attenuation, in nepers) and the reflection
// coefficients at the input and at the output together in quadrature.
double TopologyScore(const PadFigures& figures, double A_dB);
// The ranking: lower score, then fewer resistors, then lower values in
// position order.
bool TopologyRanksBefore(const TopologyCandidate& a, const TopologyCandidate& b);

// The design's parts with the resistors of `parts` in their positions.
PadParts WithParts(const PadSpec& spec, const PadParts& design, const std::vector<Part>& parts);

// The best count sets for the pad of A_dB whose exact design is `design`
// (any other parts, a line or its L and C, stay as designed), best first;
// fewer only when the space holds fewer. A symmetric form's sets are its
// series and its shunt value (the Pi's R1 and R2), judged at the input. An arm the design leaves open or
// shorted (infinite or 0 ohms) stays so, with a value index of -1. A
// reflection pad's parts stay in its form: at or below Z0 for the low one,
// at or above it for the high one.
std::vector<TopologyCandidate> BestTopologyCandidates(const PadSpec& spec, double A_dB, const PadParts& design,
                                                      const PartSpace& space, int count);

#endif
