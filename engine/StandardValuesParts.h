// SPDX-License-Identifier: MIT
// What one resistor position can be built from: a standard value, or with
// combinations also two values in series or in parallel; and every such
// part taken in order of its distance from a target, without listing them
// all (E192 over nine decades has about 3.7 million pairs).
#ifndef BRENLOC_ENGINE_STANDARDVALUESPARTS_H
#define BRENLOC_ENGINE_STANDARDVALUESPARTS_H

#include "StandardValues.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct Part {
    enum class Join { Single, Series, Parallel };
    double ohms;  // the resulting resistance
    Join join;
    int larger;   // value index of the single value, or of the larger of two
    int smaller;  // value index of the smaller of two; -1 for a single value
};

int ResistorCount(const Part& part);
// Of two parts of the same resistance, whether a is the one to offer: fewer
// resistors, then the lower values (the larger one first).
bool PreferredPart(const Part& a, const Part& b);

// The values of a series over a range of decades, and the parts made of
// them. A sum is rounded once from its exact decimal value, so that 5.1 and
// 0.68 make 5.78; a parallel pair is rounded twice.
class PartSpace {
public:
    // At most ten decades, which keeps every sum's digits exact. A pair is
    // offered only when its second value moves the first one's by at least
    // leastShift (a fraction): 820M || 27 is 27 for any part's tolerance.
    PartSpace(const ESeries& series, bool combine, DecadeRange decades = kStandardDecades, double leastShift = 0.0);

    const ESeries& series() const { return *m_series; }
    bool combine() const { return m_combine; }
    DecadeRange decades() const { return m_decades; }
    int valueCount() const { return static_cast<int>(m_values.size()); }
    double value(int index) const { return m_values[static_cast<std::size_t>(index)]; }
    DecimalValue decimal(int index) const { return m_decimals[static_cast<std::size_t>(index)]; }
    double lowestValue() const { return m_values.front(); }
    double highestValue() const { return m_values.back(); }
    // The extremes of every part, combinations included.
    double lowestPart() const;
    double highestPart() const;

    Part Single(int index) const;
    Part InSeries(int larger, int smaller) const;
    Part InParallel(int larger, int smaller) const;
    // Whether the space offers the part: every single value, and the pairs
    // whose second value moves the first one's enough.
    bool Offered(const Part& part) const;
    // Whether two parts have the same exact resistance, whatever roundings
    // their values took: 12k || 10k and 20k || 7.5k.
    bool SameResistance(const Part& a, const Part& b) const;
    // Every part offered, in rising order, each resistance once: built on
    // first use and kept, so that the searches share one list.
    const std::vector<Part>& AllParts() const;

private:
    const ESeries* m_series;
    bool m_combine;
    DecadeRange m_decades;
    std::vector<double> m_values;
    std::vector<DecimalValue> m_decimals;
    std::vector<std::int64_t> m_digits;  // the value in units of the lowest decade's hundredths
    double m_leastShift;
    mutable std::vector<Part> m_all;
};

// The parts of a space on one side of a target, nearest first: those at or
// below it going down, or those above it going up. Parts of the same
// resistance come once, as the preferred one.
class PartStream {
public:
    enum class Side { AtOrBelow, Above };
    PartStream(const PartSpace& space, double target, Side side);
    // Both sides at once, for less than twice the work of one.
    static std::pair<PartStream, PartStream> Around(const PartSpace& space, double target);

    // The next part, or nothing when the side is exhausted.
    std::optional<Part> Next();
    // The resistance Next would return, without taking it.
    std::optional<double> PeekOhms() const;

private:
    // A run of parts of rising (or falling) resistance: the singles, or the
    // pairs with one value fixed as the other steps.
    struct Cursor {
        Part part;
        bool feeds;  // taking it starts the run of the next fixed value too
    };

    struct Seeds;  // the first cursors of both sides
    static Seeds SeedsAround(const PartSpace& space, double target);
    PartStream(const PartSpace& space, Side side, Seeds&& seeds);

    bool Before(const Cursor& a, const Cursor& b) const;  // a leaves the heap first
    void Push(const Cursor& cursor);
    Cursor Pop();
    void Advance(const Cursor& taken);
    std::optional<Part> Successor(const Part& part) const;
    std::optional<Part> NextFeed(const Part& part) const;

    const PartSpace* m_space;
    bool m_up;
    std::vector<Cursor> m_heap;
};

#endif
