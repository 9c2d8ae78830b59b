// SPDX-License-Identifier: MIT
// Standard-value pads ranked by how far real parts within tolerance can
// stray rather than by their nominal values.
#ifndef BRENLOC_ENGINE_WORSTCASERANKING_H
#define BRENLOC_ENGINE_WORSTCASERANKING_H

#include "Tolerance.h"
#include "TopologyCandidates.h"

#include <vector>

// The nominal score's measure taken at its worst over the tolerance box:
// the largest transmission error (in nepers) and the largest input
// reflection coefficient in quadrature. It is never below the nominal
// score of a pad judged at its input, the nominal values lying in the box.
double WorstCaseScore(const ToleranceRanges& ranges, double A_dB);

struct WorstCaseRanking {
    std::vector<TopologyCandidate> best;  // each score the worst-case one
    bool proven;                          // false when more than kMaxWorstCaseDraw sets could still rank
    int drawn;                            // sets analysed, in order of nominal score
};
inline constexpr int kMaxWorstCaseDraw = 8192;

// The best count sets of the space for the pad of A_dB whose exact design is
// `design`, by worst-case score, ties broken as the nominal ranking breaks
// them. Sets are drawn in order of nominal score, in ever larger numbers,
// until the next nominal score exceeds the count-th worst-case score found:
// no set beyond can then rank, its worst case being at least its nominal
// score, and the ranking is exact. With pairs of parts so many sets may
// score nominally below the tolerance's spread that the draw stops at
// kMaxWorstCaseDraw unproven. Each position's part (a pair of parts too)
// spans value * (1 +- tolerance), as one part of it would. For the forms
// judged at their input alone (ReportForm::rankByWorstCase).
WorstCaseRanking BestByWorstCase(const PadSpec& spec, double A_dB, const PadParts& design, const PartSpace& space,
                                 int count, double tolerance, const SearchLimits& limits = {});

#endif
