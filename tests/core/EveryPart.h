// SPDX-License-Identifier: MIT
// Every part of a space, listed plainly and sorted: the reference the
// search and the part streams are held against.
#ifndef BRENLOC_TESTS_PAD_EVERYPART_H
#define BRENLOC_TESTS_PAD_EVERYPART_H

#include "StandardValuesParts.h"

#include <algorithm>
#include <tuple>
#include <vector>

// Each resistance the space offers once, in rising order: as a single
// value rather than a pair, else as the pair with the lower values (the
// larger one first), whatever roundings their values took.
inline std::vector<Part> EveryPart(const PartSpace& space) {
    std::vector<Part> all;
    for (int l = 0; l < space.valueCount(); ++l) {
        all.push_back(space.Single(l));
        for (int k = 0; space.combine() && k <= l; ++k) {
            for (const Part& pair : {space.InSeries(l, k), space.InParallel(l, k)}) {
                if (space.Offered(pair))
                    all.push_back(pair);
            }
        }
    }
    const auto key = [](const Part& p) {
        return std::tuple(p.ohms, p.join == Part::Join::Single ? 1 : 2, p.larger, p.smaller);
    };
    std::sort(all.begin(), all.end(), [&](const Part& a, const Part& b) { return key(a) < key(b); });
    std::vector<Part> distinct;
    for (const Part& p : all) {
        if (distinct.empty() || !space.SameResistance(distinct.back(), p))
            distinct.push_back(p);
        else if (PreferredPart(p, distinct.back()))
            distinct.back() = p;
    }
    return distinct;
}

inline bool SamePart(const Part& a, const Part& b) {
    return a.ohms == b.ohms && a.join == b.join && a.larger == b.larger && a.smaller == b.smaller;
}

#endif
