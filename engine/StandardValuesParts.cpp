// SPDX-License-Identifier: MIT
#include "StandardValuesParts.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

int ResistorCount(const Part& part) { return part.join == Part::Join::Single ? 1 : 2; }

bool PreferredPart(const Part& a, const Part& b) {
    if (ResistorCount(a) != ResistorCount(b))
        return ResistorCount(a) < ResistorCount(b);
    if (a.larger != b.larger)
        return a.larger < b.larger;
    return a.smaller < b.smaller;
}

PartSpace::PartSpace(const ESeries& series, bool combine, DecadeRange decades, double leastShift)
    : m_series(&series), m_combine(combine), m_decades(decades), m_leastShift(leastShift) {
    assert(decades.lowest <= decades.highest && decades.highest - decades.lowest < 10);
    for (int i = 0; i < ValueCount(series, decades); ++i) {
        m_values.push_back(ValueAt(series, i, decades));
        m_decimals.push_back(DecimalAt(series, i, decades));
        std::int64_t digits = m_decimals.back().mantissa;
        for (int e = decades.lowest; e < m_decimals.back().exponent; ++e)
            digits *= 10;
        m_digits.push_back(digits);
    }
}

double PartSpace::lowestPart() const { return m_combine ? InParallel(0, 0).ohms : lowestValue(); }

double PartSpace::highestPart() const {
    const int top = valueCount() - 1;
    return m_combine ? InSeries(top, top).ohms : highestValue();
}

Part PartSpace::Single(int index) const { return {value(index), Part::Join::Single, index, -1}; }

Part PartSpace::InSeries(int larger, int smaller) const {
    const std::int64_t sum = m_digits[static_cast<std::size_t>(larger)] + m_digits[static_cast<std::size_t>(smaller)];
    return {ScaledByPowerOfTen(static_cast<double>(sum), m_decades.lowest - 2), Part::Join::Series, larger, smaller};
}

Part PartSpace::InParallel(int larger, int smaller) const {
    // The smaller value times the larger's share of the exact sum: two
    // roundings, and none for equal values.
    const double a = static_cast<double>(m_digits[static_cast<std::size_t>(larger)]);
    const double b = static_cast<double>(m_digits[static_cast<std::size_t>(smaller)]);
    return {value(smaller) * (a / (a + b)), Part::Join::Parallel, larger, smaller};
}

bool PartSpace::Offered(const Part& p) const {
    if (p.join == Part::Join::Single)
        return true;
    // A sum moves its larger value by smaller / larger, a parallel pair its
    // smaller value by smaller / (larger + smaller).
    const double larger = static_cast<double>(m_digits[static_cast<std::size_t>(p.larger)]);
    const double smaller = static_cast<double>(m_digits[static_cast<std::size_t>(p.smaller)]);
    return smaller / (p.join == Part::Join::Series ? larger : larger + smaller) >= m_leastShift;
}

namespace {

// A resistance as an exact fraction of the lowest decade's hundredths, each
// side a product of two factors below 2^41.
struct Fraction {
    std::int64_t numerator[2], denominator[2];
};

Fraction ExactResistance(const Part& p, const std::vector<std::int64_t>& digits) {
    const std::int64_t larger = digits[static_cast<std::size_t>(p.larger)];
    if (p.join == Part::Join::Single)
        return {{larger, 1}, {1, 1}};
    const std::int64_t smaller = digits[static_cast<std::size_t>(p.smaller)];
    return p.join == Part::Join::Series ? Fraction{{larger + smaller, 1}, {1, 1}}
                                        : Fraction{{larger, smaller}, {larger + smaller, 1}};
}

// Whether a * b * c * d equals e * f * g * h, both below 2^122: equal
// residues modulo four primes whose product exceeds that mean equal
// numbers, in 64-bit arithmetic on every system.
bool SameProduct(const std::int64_t (&x)[4], const std::int64_t (&y)[4]) {
    constexpr std::uint64_t kPrimes[] = {2147483647, 2147483629, 2147483587, 2147483579};
    for (const std::uint64_t p : kPrimes) {
        std::uint64_t left = 1, right = 1;
        for (int i = 0; i < 4; ++i) {
            left = left * (static_cast<std::uint64_t>(x[i]) % p) % p;
            right = right * (static_cast<std::uint64_t>(y[i]) % p) % p;
        }
        if (left != right)
            return false;
    }
    return true;
}

}  // namespace

bool PartSpace::SameResistance(const Part& a, const Part& b) const {
    const Fraction x = ExactResistance(a, m_digits), y = ExactResistance(b, m_digits);
    return SameProduct({x.numerator[0], x.numerator[1], y.denominator[0], y.denominator[1]},
                       {y.numerator[0], y.numerator[1], x.denominator[0], x.denominator[1]});
}

const std::vector<Part>& PartSpace::AllParts() const {
    if (m_all.empty()) {
        PartStream up(*this, -1.0, PartStream::Side::Above);
        while (const std::optional<Part> part = up.Next())
            m_all.push_back(*part);
    }
    return m_all;
}

namespace {

// The first index in [low, high) where an increasing test holds, high if none.
template <typename Test>
int FirstWhere(int low, int high, Test test) {
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (test(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// The first index from low up to start where an increasing test holds,
// given that it holds at start: a gallop down from start, then halving.
template <typename Test>
int FirstDownFrom(int low, int start, Test test) {
    int k = start, step = 1;
    while (k - step >= low && test(k - step)) {
        k -= step;
        step *= 2;
    }
    return FirstWhere(std::max(low, k - step + 1), k, test);
}

}  // namespace

// Every pair is a run with one value fixed: a sum has the larger fixed and
// the smaller rising up to it, a parallel pair the smaller fixed and the
// larger rising from it; either way the resistance rises along the run.
// Runs that cross the target start on either side of it, one by one; the
// runs wholly on one side start in order of their fixed value and are fed
// in one after the other as the previous one is taken.
struct PartStream::Seeds {
    std::vector<Cursor> below, above;

    void Crossing(const Part& atOrBelow, const Part& aboveIt) {
        below.push_back({atOrBelow, false});
        above.push_back({aboveIt, false});
    }
};

PartStream::PartStream(const PartSpace& space, double target, Side side)
    : PartStream(space, side, SeedsAround(space, target)) {}

std::pair<PartStream, PartStream> PartStream::Around(const PartSpace& space, double target) {
    Seeds seeds = SeedsAround(space, target);
    PartStream below(space, Side::AtOrBelow, std::move(seeds));
    return {std::move(below), PartStream(space, Side::Above, std::move(seeds))};
}

PartStream::PartStream(const PartSpace& space, Side side, Seeds&& seeds)
    : m_space(&space), m_up(side == Side::Above), m_heap(std::move(m_up ? seeds.above : seeds.below)) {
    std::make_heap(m_heap.begin(), m_heap.end(), [this](const Cursor& a, const Cursor& b) { return Before(b, a); });
}

PartStream::Seeds PartStream::SeedsAround(const PartSpace& s, double target) {
    Seeds seeds;
    seeds.below.reserve(256);
    seeds.above.reserve(256);
    const int n = s.valueCount();
    const int firstAbove = FirstWhere(0, n, [&](int i) { return s.value(i) > target; });
    if (firstAbove < n)
        seeds.above.push_back({s.Single(firstAbove), false});
    if (firstAbove > 0)
        seeds.below.push_back({s.Single(firstAbove - 1), false});
    if (!s.combine())
        return seeds;

    // Sums: those whose larger value lies between half the target and the
    // target cross it where the smaller one does, which falls as the
    // larger one rises.
    const auto sumAbove = [&](int larger, int smaller) { return s.InSeries(larger, smaller).ohms > target; };
    int band = FirstWhere(0, n, [&](int l) { return sumAbove(l, l); });
    int beyond = FirstWhere(band, n, [&](int l) { return sumAbove(l, 0); });
    if (beyond < n)
        seeds.above.push_back({s.InSeries(beyond, 0), true});
    if (band > 0)
        seeds.below.push_back({s.InSeries(band - 1, band - 1), true});
    for (int l = band, k = band; l < beyond; ++l) {
        k = FirstDownFrom(0, std::min(k, l), [&](int smaller) { return sumAbove(l, smaller); });
        seeds.Crossing(s.InSeries(l, k - 1), s.InSeries(l, k));
    }

    // Parallel pairs: those whose smaller value's run crosses the target,
    // where the larger one does.
    const auto parallelAbove = [&](int larger, int smaller) { return s.InParallel(larger, smaller).ohms > target; };
    band = FirstWhere(0, n, [&](int k) { return parallelAbove(n - 1, k); });
    beyond = FirstWhere(band, n, [&](int k) { return parallelAbove(k, k); });
    if (beyond < n)
        seeds.above.push_back({s.InParallel(beyond, beyond), true});
    if (band > 0)
        seeds.below.push_back({s.InParallel(n - 1, band - 1), true});
    for (int k = band, l = n - 1; k < beyond; ++k) {
        l = FirstDownFrom(k, std::max(l, k), [&](int larger) { return parallelAbove(larger, k); });
        seeds.Crossing(s.InParallel(l - 1, k), s.InParallel(l, k));
    }
    return seeds;
}

bool PartStream::Before(const Cursor& a, const Cursor& b) const {
    return m_up ? a.part.ohms < b.part.ohms : a.part.ohms > b.part.ohms;
}

void PartStream::Push(const Cursor& cursor) {
    m_heap.push_back(cursor);
    std::push_heap(m_heap.begin(), m_heap.end(), [this](const Cursor& a, const Cursor& b) { return Before(b, a); });
}

PartStream::Cursor PartStream::Pop() {
    std::pop_heap(m_heap.begin(), m_heap.end(), [this](const Cursor& a, const Cursor& b) { return Before(b, a); });
    const Cursor top = m_heap.back();
    m_heap.pop_back();
    return top;
}

std::optional<Part> PartStream::Successor(const Part& p) const {
    const PartSpace& s = *m_space;
    const int step = m_up ? 1 : -1;
    switch (p.join) {
        case Part::Join::Single: {
            const int next = p.larger + step;
            return next >= 0 && next < s.valueCount() ? std::optional(s.Single(next)) : std::nullopt;
        }
        case Part::Join::Series: {
            const int next = p.smaller + step;
            return next >= 0 && next <= p.larger ? std::optional(s.InSeries(p.larger, next)) : std::nullopt;
        }
        case Part::Join::Parallel: {
            const int next = p.larger + step;
            return next >= p.smaller && next < s.valueCount() ? std::optional(s.InParallel(next, p.smaller))
                                                              : std::nullopt;
        }
    }
    return std::nullopt;
}

// The start of the run after a fed one's: going up, sums from the next
// larger value plus the smallest, parallels of the next value with itself;
// going down, the previous value doubled, or in parallel with the largest.
std::optional<Part> PartStream::NextFeed(const Part& p) const {
    const PartSpace& s = *m_space;
    const int top = s.valueCount() - 1;
    if (p.join == Part::Join::Series) {
        if (m_up)
            return p.larger < top ? std::optional(s.InSeries(p.larger + 1, 0)) : std::nullopt;
        return p.larger > 0 ? std::optional(s.InSeries(p.larger - 1, p.larger - 1)) : std::nullopt;
    }
    if (m_up)
        return p.smaller < top ? std::optional(s.InParallel(p.smaller + 1, p.smaller + 1)) : std::nullopt;
    return p.smaller > 0 ? std::optional(s.InParallel(top, p.smaller - 1)) : std::nullopt;
}

void PartStream::Advance(const Cursor& taken) {
    if (const std::optional<Part> next = Successor(taken.part))
        Push({*next, false});
    if (taken.feeds) {
        if (const std::optional<Part> feed = NextFeed(taken.part))
            Push({*feed, true});
    }
}

std::optional<Part> PartStream::Next() {
    for (;;) {
        if (m_heap.empty())
            return std::nullopt;
        Cursor taken = Pop();
        Advance(taken);
        // Parts of one exact resistance lie within a few roundings of each
        // other; the preferred one of those the space offers stands for all.
        std::optional<Part> best;
        const auto consider = [&](const Part& p) {
            if (m_space->Offered(p) && (!best || PreferredPart(p, *best)))
                best = p;
        };
        consider(taken.part);
        const Part first = taken.part;
        while (!m_heap.empty() && std::fabs(m_heap.front().part.ohms - first.ohms) <= 1e-14 * first.ohms &&
               m_space->SameResistance(m_heap.front().part, first)) {
            taken = Pop();
            Advance(taken);
            consider(taken.part);
        }
        if (best)
            return best;
    }
}

std::optional<double> PartStream::PeekOhms() const {
    return m_heap.empty() ? std::nullopt : std::optional(m_heap.front().part.ohms);
}
