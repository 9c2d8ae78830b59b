// SPDX-License-Identifier: MIT
// Standard parts for a pad of any topology: the best sets of one to four
// resistors a space of standard values can build, found by a search that
// is exact over the whole space.
#ifndef BRENLOC_ENGINE_TOPOLOGYCANDIDATES_H
#define BRENLOC_ENGINE_TOPOLOGYCANDIDATES_H

#include "SearchLimits.h"
#include "StandardValuesParts.h"
#include "Topology.h"

#include <optional>
#include <vector>

struct TopologyCandidate {
    std::vector<Part> parts;  // one for each of PositionNames(spec), in that order
    PadFigures figures;
    double score;  // the ranking error, smaller is better
    // Its mirror image, the same pad turned round, is another set of the
    // space with the same figures, which a listing folds into this one.
    bool eitherWayRound = false;
};

// What a set is ranked against: the attenuation asked for and the exact
// design's reflection at each port, none where the design matches the port.
struct ScoreTarget {
    double A_dB;
    std::optional<Complex> in, out;
};
ScoreTarget TargetOf(const PadSpec& spec, double A_dB, const PadParts& design);

// The ranking error of a set of parts, `figures` being theirs: the
// transmission's error (insertion loss off the attenuation, in nepers) and at
// each port the distance of the set's reflection from the exact design's,
// |S11 - S11 exact| and |S22 - S22 exact|, together in quadrature. Where the
// design matches a port the distance is the set's own reflection, so a set
// is held to the pad asked for, not to a match one side of it cannot reach.
double TopologyScore(const PadSpec& spec, const PadParts& parts, const PadFigures& figures, const ScoreTarget& target);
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
// at or above it for the high one. Throws SearchBudgetExceeded.
std::vector<TopologyCandidate> BestTopologyCandidates(const PadSpec& spec, double A_dB, const PadParts& design,
                                                      const PartSpace& space, int count,
                                                      const SearchLimits& limits = {});

// The same with each mirror pair listed once, as its better set marked
// eitherWayRound, and still count sets where the space holds them.
std::vector<TopologyCandidate> BestFoldedTopologyCandidates(const PadSpec& spec, double A_dB, const PadParts& design,
                                                            const PartSpace& space, int count,
                                                            const SearchLimits& limits = {});

#endif
