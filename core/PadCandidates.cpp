// SPDX-License-Identifier: MIT
#include "PadCandidates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Keeps the nearest part at or below the target and the nearest above it.
struct Nearest {
    double target;
    std::optional<Part> below = std::nullopt;
    std::optional<Part> above = std::nullopt;

    void Offer(const Part& part) {
        if (part.ohms <= target) {
            if (!below || part.ohms > below->ohms)
                below = part;
        } else if (!above || part.ohms < above->ohms) {
            above = part;
        }
    }

    void AppendTo(std::vector<Part>& parts) const {
        if (below)
            parts.push_back(*below);
        if (above)
            parts.push_back(*above);
    }
};

bool ValidIndex(const ESeries& series, int index) { return index >= 0 && index < ValueCount(series); }

// A part under a tenth of its partner only trims within the partner's
// tolerance; such pairs are not offered.
constexpr double kMaxPartnerRatio = 10.0;

// Two values a >= b in series: a runs from half the target up to it, and b
// is the nearest value on either side of what is left.
void OfferSums(const ESeries& series, Nearest& nearest) {
    const double t = nearest.target;
    for (int i = std::max(0, IndexAtOrBelow(series, t / 2)); ValidIndex(series, i); ++i) {
        const double a = ValueAt(series, i);
        if (a > t)
            break;
        const int j = IndexAtOrBelow(series, t - a);
        for (int k : {j, j + 1}) {
            if (!ValidIndex(series, k) || k > i)
                continue;
            const double b = ValueAt(series, k);
            if (b * kMaxPartnerRatio >= a)
                nearest.Offer({a + b, a, b, Part::Join::Series});
        }
    }
}

// Two values a <= b in parallel: a runs from the target up to twice it, and
// b is the nearest value on either side of the one that completes it.
void OfferParallels(const ESeries& series, Nearest& nearest) {
    const double t = nearest.target;
    for (int i = IndexAtOrBelow(series, t) + 1; ValidIndex(series, i); ++i) {
        const double a = ValueAt(series, i);
        if (a > 2 * t)
            break;
        const int j = IndexAtOrBelow(series, a * t / (a - t));
        for (int k : {j, j + 1}) {
            if (ValidIndex(series, k) && k >= i && ValueAt(series, k) <= a * kMaxPartnerRatio) {
                const double b = ValueAt(series, k);
                nearest.Offer({a * b / (a + b), b, a, Part::Join::Parallel});
            }
        }
    }
}

int ResistorCount(const Candidate& c) {
    return (c.R1.join == Part::Join::Single ? 1 : 2) + (c.R2.join == Part::Join::Single ? 1 : 2);
}

}  // namespace

std::vector<Part> PartsAround(const ESeries& series, double ohms, bool combine) {
    // The values at or below ohms and above it are neighbours in the series.
    std::vector<Part> parts;
    const int i = IndexAtOrBelow(series, ohms);
    for (int k : {i, i + 1}) {
        if (ValidIndex(series, k))
            parts.push_back({ValueAt(series, k), ValueAt(series, k), 0.0, Part::Join::Single});
    }
    if (combine) {
        Nearest sums{ohms};
        OfferSums(series, sums);
        sums.AppendTo(parts);
        Nearest parallels{ohms};
        OfferParallels(series, parallels);
        parallels.AppendTo(parts);
    }
    return parts;
}

std::vector<Candidate> RankCandidates(double A_dB, double Z0, const ESeries& series, bool combine) {
    const PadResistors exact = DesignPad(A_dB, Z0);
    const std::vector<Part> R1s = PartsAround(series, exact.R1, combine);
    const std::vector<Part> R2s = PartsAround(series, exact.R2, combine);

    std::vector<Candidate> candidates;
    candidates.reserve(R1s.size() * R2s.size());
    for (const Part& r1 : R1s) {
        for (const Part& r2 : R2s) {
            const PadAnalysis a = AnalysePad(r1.ohms, r2.ohms, Z0);
            const double transmission = (a.insertionLoss_dB - A_dB) * (std::numbers::ln10 / 20.0);
            candidates.push_back({r1, r2, a, std::hypot(transmission, a.reflection)});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        if (x.score != y.score)
            return x.score < y.score;
        return ResistorCount(x) < ResistorCount(y);
    });
    // A combination that only repeats a better-placed pair's values adds nothing.
    std::vector<Candidate> distinct;
    for (const Candidate& c : candidates) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const Candidate& d) {
            return d.R1.ohms == c.R1.ohms && d.R2.ohms == c.R2.ohms;
        });
        if (!seen)
            distinct.push_back(c);
    }
    return distinct;
}
