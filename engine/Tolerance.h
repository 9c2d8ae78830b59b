// SPDX-License-Identifier: MIT
// How a resistive pad of real parts measures: the extremes of its insertion
// loss and of each port's return loss over every set of values within
// tolerance, and their spread when the values scatter at random.
//
// Why the extremes are exact: at DC every S-parameter of a network of
// positive resistances is real, and as a function of any one resistance R
// with the others fixed it is a ratio (a + b R) / (c + d R) whose pole lies
// at R <= 0 (the network's determinant is a sum of positive terms for
// positive values). So each S-parameter is monotone in each resistance over
// the box of values within tolerance, and its least and greatest values lie
// at corners of the box. The box is connected, so each S-parameter takes
// every value between those two; |S| is least where that range straddles
// zero (a perfect match inside the box: an infinite best return loss) and
// otherwise at a corner. Insertion and return losses follow from |S|.
#ifndef BRENLOC_ENGINE_TOLERANCE_H
#define BRENLOC_ENGINE_TOLERANCE_H

#include "Network.h"
#include "StandardValues.h"

#include <cstdint>
#include <vector>

struct FigureRange {
    double low;   // dB; the best return loss may be inf
    double high;  // dB
};

// Insertion loss from port 1 to port 2 and return loss at each port, the
// same figures for worst-case ranges and for percentiles.
struct ToleranceRanges {
    FigureRange insertionLoss_dB;
    std::vector<FigureRange> returnLoss_dB;
};

// The extremes over every resistor within value * (1 +- tolerance), each
// resistor of the network on its own. The network holds resistors only
// (std::invalid_argument otherwise) and at most kMaxToleranceResistors.
inline constexpr int kMaxToleranceResistors = 16;
ToleranceRanges WorstCase(const Network& network, double tolerance);

enum class Distribution { Uniform, Normal };

struct Percentiles {
    double p1, p50, p99;  // dB
};
struct SpreadFigures {
    Percentiles insertionLoss_dB;
    std::vector<Percentiles> returnLoss_dB;
};

// `samples` networks, each resistor drawn independently: uniform within
// tolerance, or normal with the tolerance as three standard deviations, cut
// there (a draw beyond it is drawn again), so that every part lies within
// its tolerance either way. The
// same seed gives the same figures on every platform. A percentile lies
// between the two nearest order statistics, linearly interpolated (p of the
// way from the first sample to the last).
SpreadFigures MonteCarlo(const Network& network, double tolerance, Distribution distribution, long samples,
                         std::uint64_t seed);

// The tolerance IEC 60063 pairs with a series, as a fraction: E6 20 %,
// E12 10 %, E24 5 %, E48 2 %, E96 1 %, E192 0.5 %. The standard pairs none
// with E3, which it offers for tolerances wider than 20 %; E3 takes 20 %, the
// widest it names, as the least a part sold today is made to.
double SeriesTolerance(const ESeries& series);

// The network with element `index`, a resistor, made of two parts in series
// (through a new node) or in parallel, so that each part takes its own
// tolerance. Its value becomes that of the pair.
Network WithResistorPair(const Network& network, std::size_t index, double first, double second, bool parallel);

#endif
