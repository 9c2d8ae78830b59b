// SPDX-License-Identifier: MIT
// The Pi's symmetric form in standard values: for a designed pad, the best
// pairs of parts (R1, and R2 for both shunts) a space of standard values can
// build, found by a search along its closed forms that is exact over the
// whole space but looks only where a pair could still rank. The common
// search (TopologyCandidates.h) hands the form's sets to it.
#ifndef BRENLOC_ENGINE_PADCANDIDATES_H
#define BRENLOC_ENGINE_PADCANDIDATES_H

#include "SearchLimits.h"
#include "TopologyPi.h"
#include "StandardValuesParts.h"

#include <optional>
#include <vector>

struct Candidate {
    Part R1;
    Part R2;
    PadAnalysis analysis;  // in the Z0 system
    double score;          // the ranking error, smaller is better
};

// The ranking error of a pair for the pad of A_dB: the transmission's
// error (insertion loss off the attenuation, in nepers) and the input
// reflection coefficient together in quadrature.
double PairScore(const PadAnalysis& analysis, double A_dB);
// The ranking: lower score, then fewer resistors, then the lower R1, then
// the lower R2.
bool RanksBefore(const Candidate& a, const Candidate& b);

// Whether the space's values reach ohms: it lies between the lowest and the
// highest single value, so that parts lie on both sides of it.
bool WithinValues(const PartSpace& space, double ohms);

// The parts around a target that have been taken so far, in rising order,
// and the nearest one beyond on either side.
class PartWindow {
public:
    PartWindow(const PartSpace& space, double target);

    int size() const { return static_cast<int>(m_below.size() + m_above.size()); }
    const Part& at(int index) const;  // rising resistance
    int belowCount() const { return static_cast<int>(m_below.size()); }
    // Takes up to count more parts on that side.
    void GrowBelow(int count);
    void GrowAbove(int count);
    std::optional<double> NextBelow() const { return m_down.PeekOhms(); }
    std::optional<double> NextAbove() const { return m_up.PeekOhms(); }

private:
    explicit PartWindow(std::pair<PartStream, PartStream> streams);

    PartStream m_down;
    PartStream m_up;
    std::vector<Part> m_below;  // falling resistance
    std::vector<Part> m_above;  // rising resistance
};

// The best count pairs for the pad of A_dB in Z0, best first; fewer only
// when the space holds fewer pairs.
std::vector<Candidate> BestCandidates(double A_dB, double Z0, const PartSpace& space, int count,
                                      const SearchLimits& limits = {});

#endif
