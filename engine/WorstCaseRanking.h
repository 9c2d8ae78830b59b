// SPDX-License-Identifier: MIT
// Standard-value Pi pads ranked by how far real parts within tolerance can
// stray rather than by their nominal values.
#ifndef BRENLOC_ENGINE_WORSTCASERANKING_H
#define BRENLOC_ENGINE_WORSTCASERANKING_H

#include "Network.h"
#include "PadCandidates.h"
#include "Tolerance.h"

#include <vector>

// The Pi pad of a pair between Z0 ports, its two shunts separate parts:
// R1 from node 1 to node 2, R2 from each of them to ground.
Network PiPadNetwork(double R1, double R2, double Z0);

// The nominal score's measure taken at its worst over the tolerance box:
// the largest transmission error (in nepers) and the largest input
// reflection coefficient in quadrature. It is never below the nominal
// score, the nominal values lying in the box.
double WorstCaseScore(const ToleranceRanges& ranges, double A_dB);

struct WorstCaseRanking {
    std::vector<Candidate> best;  // each score the worst-case one
    bool proven;                  // false when more than kMaxWorstCaseDraw pairs could still rank
    int drawn;                    // pairs analysed, in order of nominal score
};
inline constexpr int kMaxWorstCaseDraw = 8192;

// The best count pairs of the space by worst-case score, ties broken as the
// nominal ranking breaks them. Pairs are drawn in order of nominal score, in
// ever larger numbers, until the next nominal score exceeds the count-th
// worst-case score found: no pair beyond can then rank, its worst case being
// at least its nominal score, and the ranking is exact. With pairs of parts
// so many pairs may score nominally below the tolerance's spread that the
// draw stops at kMaxWorstCaseDraw unproven. Each position's part (a pair of
// parts too) spans value * (1 +- tolerance), as one part of it would.
WorstCaseRanking BestByWorstCase(double A_dB, double Z0, const PartSpace& space, int count, double tolerance,
                                 const SearchLimits& limits = {});

#endif
