// SPDX-License-Identifier: MIT
// How much the exhaustive tests try. They hold the searches against trying
// every set of a space, which the sanitizer's checks make some fifty times
// slower: its build tries fewer values through the same code paths, and the
// normal build tries them all.
#ifndef BRENLOC_TESTS_EXHAUSTIVESIZE_H
#define BRENLOC_TESTS_EXHAUSTIVESIZE_H

#include "StandardValues.h"

#ifdef BRENLOC_TESTS_UNDER_SANITIZER
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif

// A count of designs: all of them, or a tenth (at least one).
constexpr int ExhaustiveCount(int full) { return kUnderSanitizer ? full / 10 + 1 : full; }

// A space's decades: all of them, or all but the highest (at least one),
// which divides the sets a search of three or four parts tries many times.
constexpr DecadeRange ExhaustiveDecades(DecadeRange full) {
    if (kUnderSanitizer && full.highest - full.lowest > 1)
        --full.highest;
    return full;
}

#endif
