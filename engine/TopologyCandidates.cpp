// SPDX-License-Identifier: MIT
// Branch and bound over boxes of parts. Every S-parameter of a passive
// network is, as a function of any one resistor, a ratio of two linear
// functions without a pole at positive resistance, so it is monotonic in
// that resistor (in the splitter, whose output arms share one value, and in
// the balanced pads, whose halves do, it still is: the arms act as one).
// Over a box of resistances each S-parameter therefore takes its extremes
// at the box's corners, and the errors those extremes allow are a lower
// bound for every set inside. Boxes that cannot hold a set ranking among
// the best are dropped; the rest are halved until they are single sets.
//
// Around each exact value a window of parts is taken in order of distance;
// everything beyond it is one box per side whose bound needs only the
// space's extremes. A window grows, doubling, while its outer box could
// still hold a set that ranks.
#include "TopologyCandidates.h"

#include "BestSoFar.h"
#include "PadCandidates.h"
#include "TopologyScattering.h"
#include "TopologyUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <unordered_map>
#include <numbers>

namespace {

constexpr double kNepersPerDb = std::numbers::ln10 / 20.0;

double Reflection(double returnLoss_dB) { return std::exp(-returnLoss_dB * kNepersPerDb); }

// Three errors in quadrature; the three-argument hypot of the library
// scales by the largest, which makes an infinite one NaN.
double Quadrature(double a, double b, double c) {
    if (std::isinf(a) || std::isinf(b) || std::isinf(c))
        return INFINITY;
    return std::hypot(a, b, c);
}

using Best = BestSoFar<TopologyCandidate, TopologyRanksBefore>;

// One position's parts: the window's, indexed 0 .. size - 1 by rising
// resistance, and a box for each side beyond it, at -1 and at size.
struct Axis {
    PartWindow window;
    const PartSpace* space;

    int First() const { return window.NextBelow() ? -1 : 0; }
    int Last() const { return window.NextAbove() ? window.size() : window.size() - 1; }
    bool IsTail(int index) const { return index < 0 || index >= window.size(); }
    double Low(int index) const {
        return index < 0 ? space->lowestPart() : index >= window.size() ? *window.NextAbove() : window.at(index).ohms;
    }
    double High(int index) const {
        return index < 0 ? *window.NextBelow() : index >= window.size() ? space->highestPart() : window.at(index).ohms;
    }
};

struct Range {
    int lo, hi;
};

// The S-parameters that rank, as real numbers: on these pads each lies on
// one axis of the complex plane, so its real and imaginary parts add to a
// signed value with the same extremes as the parameter.
struct Signed {
    double s21, s11, s22;
};

double Flat(Complex z) { return z.real() + z.imag(); }

class Search {
public:
    Search(const PadSpec& spec, const ScoreTarget& target, const PadParts& design, std::vector<Axis>& axes,
           const std::vector<Part>& held, const std::vector<std::size_t>& searched, Best& best)
        : m_spec(spec),
          m_a(target.A_dB * kNepersPerDb),
          m_target(target),
          m_in(Flat(target.in.value_or(0.0))),
          m_out(Flat(target.out.value_or(0.0))),
          m_design(design),
          m_axes(axes),
          m_held(held),
          m_searched(searched),
          m_best(best) {
        m_grow.assign(axes.size(), {false, false});
        for (const Part& part : held)
            m_resistors.push_back(part.ohms);
    }

    void Run() {
        std::vector<Range> box;
        for (const Axis& axis : m_axes)
            box.push_back({axis.First(), axis.Last()});
        Visit(box);
    }

    // Which sides of which windows must grow before the search is complete.
    const std::vector<std::pair<bool, bool>>& Grow() const { return m_grow; }

private:
    // A corner's figures, kept by its indices packed into one key (when they fit).
    Signed Corner(const std::vector<Range>& box, unsigned corner) {
        const unsigned bits = 64 / static_cast<unsigned>(box.size());
        std::uint64_t key = 0;
        bool keyed = true;
        for (std::size_t i = 0; i < box.size(); ++i) {
            const bool high = (corner >> i) & 1u;
            const std::uint64_t code = static_cast<std::uint64_t>(2 * ((high ? box[i].hi : box[i].lo) + 1) + high);
            keyed = keyed && (bits == 64 || code < (std::uint64_t{1} << bits));
            key |= code << (bits * i);
            m_resistors[m_searched[i]] = high ? m_axes[i].High(box[i].hi) : m_axes[i].Low(box[i].lo);
        }
        if (keyed) {
            if (const auto found = m_corners.find(key); found != m_corners.end())
                return found->second;
        }
        const PadScattering s = ScatteringOf(m_spec, m_design, m_resistors);
        const Signed value{Flat(s.s21), Flat(s.s11), Flat(s.s22)};
        if (keyed)
            m_corners.emplace(key, value);
        return value;
    }

    double Bound(const std::vector<Range>& box) {
        double lo[3], hi[3];
        std::fill(lo, lo + 3, std::numeric_limits<double>::infinity());
        std::fill(hi, hi + 3, -std::numeric_limits<double>::infinity());
        for (unsigned corner = 0; corner < (1u << box.size()); ++corner) {
            const Signed s = Corner(box, corner);
            const double v[3] = {s.s21, s.s11, s.s22};
            for (int k = 0; k < 3; ++k)
                lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
        }
        // The least distance of a range from the value it is held against.
        const auto least = [&](int k, double target) {
            return lo[k] <= target && hi[k] >= target ? 0.0
                                                      : std::min(std::fabs(lo[k] - target), std::fabs(hi[k] - target));
        };
        const double most = std::max(std::fabs(lo[0]), std::fabs(hi[0]));
        // The loss in nepers lies between -ln(most) and -ln(least).
        const double weakest = least(0, 0.0);
        const double lossLow = -std::log(most), lossHigh = weakest > 0.0 ? -std::log(weakest) : INFINITY;
        const double transmission = std::max({0.0, lossLow - m_a, m_a - lossHigh});
        return Quadrature(transmission, least(1, m_in), least(2, m_out));
    }

    // A topology may keep its parts to one side of Z0, as a reflection pad
    // keeps to its form (either form gives the same loss, the other's parts).
    bool OutsideForm(const std::vector<Range>& box) const {
        const TopologyInfo::Side side = InfoOf(m_spec.topology).resistors;
        for (std::size_t i = 0; i < box.size(); ++i) {
            if (side == TopologyInfo::Side::AtMostZ0 && m_axes[i].Low(box[i].lo) > m_spec.zin)
                return true;
            if (side == TopologyInfo::Side::AtLeastZ0 && m_axes[i].High(box[i].hi) < m_spec.zin)
                return true;
        }
        return false;
    }

    void Visit(std::vector<Range>& box) {
        if (OutsideForm(box) || !MayRank(Bound(box), m_best.Threshold()))
            return;
        // Halve the widest range, the half with the exact value first.
        int widest = -1;
        for (std::size_t i = 0; i < box.size(); ++i) {
            if (box[i].hi > box[i].lo && (widest < 0 || box[i].hi - box[i].lo > box[widest].hi - box[widest].lo))
                widest = static_cast<int>(i);
        }
        if (widest < 0) {
            Leaf(box);
            return;
        }
        const Range whole = box[widest];
        const int middle = whole.lo + (whole.hi - whole.lo) / 2;
        const int exact = m_axes[widest].window.belowCount();  // the first part above the exact value
        const Range lower{whole.lo, middle}, upper{middle + 1, whole.hi};
        const bool upperFirst = exact > middle;
        box[widest] = upperFirst ? upper : lower;
        Visit(box);
        box[widest] = upperFirst ? lower : upper;
        Visit(box);
        box[widest] = whole;
    }

    void Leaf(const std::vector<Range>& box) {
        bool tail = false;
        for (std::size_t i = 0; i < box.size(); ++i) {
            if (m_axes[i].IsTail(box[i].lo)) {
                (box[i].lo < 0 ? m_grow[i].first : m_grow[i].second) = true;
                tail = true;
            }
        }
        if (tail)
            return;
        std::vector<Part> parts = m_held;
        for (std::size_t i = 0; i < box.size(); ++i)
            parts[m_searched[i]] = m_axes[i].window.at(box[i].lo);
        const PadParts set = WithParts(m_spec, m_design, parts);
        const PadFigures figures = RankingFigures(m_spec, set);
        m_best.Offer({std::move(parts), figures, TopologyScore(m_spec, set, figures, m_target)});
    }

    const PadSpec& m_spec;
    double m_a;
    const ScoreTarget& m_target;
    double m_in, m_out;  // the exact design's reflections as Signed holds them
    const PadParts& m_design;
    std::vector<Axis>& m_axes;
    const std::vector<Part>& m_held;
    const std::vector<std::size_t>& m_searched;
    Best& m_best;
    std::unordered_map<std::uint64_t, Signed> m_corners;
    std::vector<double> m_resistors;  // every position's, the searched ones set per corner
    std::vector<std::pair<bool, bool>> m_grow;
};

}  // namespace

ScoreTarget TargetOf(const PadSpec& spec, double A_dB, const PadParts& design) {
    ScoreTarget target{A_dB, {}, {}};
    if (MatchesInput(spec) && MatchesOutput(spec))
        return target;
    const PadScattering exact = ScatteringFromNetwork(spec, design);
    if (!MatchesInput(spec))
        target.in = exact.s11;
    if (!MatchesOutput(spec))
        target.out = exact.s22;
    return target;
}

double TopologyScore(const PadSpec& spec, const PadParts& parts, const PadFigures& f, const ScoreTarget& target) {
    double in = Reflection(f.returnLossIn_dB), out = Reflection(f.returnLossOut_dB);
    if (target.in || target.out) {
        const PadScattering s = ScatteringFromNetwork(spec, parts);
        if (target.in)
            in = std::abs(s.s11 - *target.in);
        if (target.out)
            out = std::abs(s.s22 - *target.out);
    }
    return Quadrature((f.insertionLoss_dB - target.A_dB) * kNepersPerDb, in, out);
}

bool TopologyRanksBefore(const TopologyCandidate& a, const TopologyCandidate& b) {
    if (a.score != b.score)
        return a.score < b.score;
    const auto count = [](const TopologyCandidate& c) {
        int n = 0;
        for (const Part& p : c.parts)
            n += ResistorCount(p);
        return n;
    };
    if (count(a) != count(b))
        return count(a) < count(b);
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        if (a.parts[i].ohms != b.parts[i].ohms)
            return a.parts[i].ohms < b.parts[i].ohms;
    }
    return false;
}

PadParts WithParts(const PadSpec& spec, const PadParts& design, const std::vector<Part>& parts) {
    const std::vector<std::string> names = PositionNames(spec);
    PadParts result = design;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (PadPart& part : result) {
            if (part.name == names[i])
                part.value = parts[i].ohms;
        }
    }
    return result;
}

std::vector<TopologyCandidate> BestTopologyCandidates(const PadSpec& spec, double A_dB, const PadParts& design,
                                                      const PartSpace& space, int count) {
    // The symmetric form, the Pi's, is a space of two values: its series and
    // its shunt value, searched in closed form.
    if (spec.symmetric) {
        std::vector<TopologyCandidate> sets;
        for (const Candidate& c : BestCandidates(A_dB, spec.zin, space, count))
            sets.push_back({{c.R1, c.R2}, FiguresOfPair(c.analysis), c.score});
        return sets;
    }
    // An arm that the design opens or closes (a minimum-loss pad's) stays
    // so; the other positions are searched.
    const std::vector<std::string> names = PositionNames(spec);
    std::vector<Part> held;
    std::vector<std::size_t> searched;
    std::vector<Axis> axes;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double exact = topology::ValueOf(design, names[i]);
        held.push_back({exact, Part::Join::Single, -1, -1});
        if (std::isfinite(exact) && exact > 0.0) {
            searched.push_back(i);
            axes.push_back({PartWindow(space, std::clamp(exact, space.lowestPart(), space.highestPart())), &space});
        }
    }
    const ScoreTarget target = TargetOf(spec, A_dB, design);
    if (axes.empty()) {
        const PadParts set = WithParts(spec, design, held);
        const PadFigures figures = RankingFigures(spec, set);
        return {{held, figures, TopologyScore(spec, set, figures, target)}};
    }
    constexpr int kFirstGrowth = 4;
    for (Axis& axis : axes) {
        axis.window.GrowBelow(kFirstGrowth);
        axis.window.GrowAbove(kFirstGrowth);
    }
    for (;;) {
        Best best(count);
        Search search(spec, target, design, axes, held, searched, best);
        search.Run();
        bool grew = false;
        for (std::size_t i = 0; i < axes.size(); ++i) {
            PartWindow& window = axes[i].window;
            const int below = window.belowCount(), above = window.size() - below;
            if (search.Grow()[i].first) {
                window.GrowBelow(std::max(kFirstGrowth, below));
                grew = true;
            }
            if (search.Grow()[i].second) {
                window.GrowAbove(std::max(kFirstGrowth, above));
                grew = true;
            }
        }
        if (!grew)
            return best.Take();
    }
}

namespace {

bool SamePart(const Part& a, const Part& b) {
    return a.ohms == b.ohms && a.join == b.join && a.larger == b.larger && a.smaller == b.smaller;
}

bool SameParts(const std::vector<Part>& a, const std::vector<Part>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SamePart);
}

}  // namespace

std::vector<TopologyCandidate> BestFoldedTopologyCandidates(const PadSpec& spec, double A_dB, const PadParts& design,
                                                            const PartSpace& space, int count) {
    const std::vector<std::size_t> mirror = MirrorOf(spec);
    if (mirror.empty())
        return BestTopologyCandidates(spec, A_dB, design, space, count);
    // Each listed set stands for at most two of the ranking, so twice as
    // many hold every set the listing needs.
    const std::vector<TopologyCandidate> ranked = BestTopologyCandidates(spec, A_dB, design, space, 2 * count);
    const auto turnedRound = [&](const std::vector<Part>& parts) {
        std::vector<Part> turned;
        for (std::size_t from : mirror)
            turned.push_back(parts[from]);
        return turned;
    };
    const auto find = [&](const std::vector<Part>& parts) {
        return std::find_if(ranked.begin(), ranked.end(),
                            [&](const TopologyCandidate& c) { return SameParts(c.parts, parts); });
    };
    std::vector<TopologyCandidate> listed;
    std::vector<bool> taken(ranked.size(), false);
    for (std::size_t i = 0; i < ranked.size() && static_cast<int>(listed.size()) < count; ++i) {
        if (taken[i])
            continue;
        const std::vector<Part> turned = turnedRound(ranked[i].parts);
        if (SameParts(turned, ranked[i].parts)) {
            listed.push_back(ranked[i]);
            continue;
        }
        // The pair ranks where its better set does and shows the set with
        // the lower values in position order, as equal scores would.
        TopologyCandidate shown = ranked[i];
        if (const auto other = find(turned); other != ranked.end()) {
            taken[static_cast<std::size_t>(other - ranked.begin())] = true;
            if (std::lexicographical_compare(turned.begin(), turned.end(), shown.parts.begin(), shown.parts.end(),
                                             [](const Part& a, const Part& b) { return a.ohms < b.ohms; })) {
                shown = *other;
                shown.score = ranked[i].score;
            }
        }
        shown.eitherWayRound = true;
        listed.push_back(std::move(shown));
    }
    return listed;
}
