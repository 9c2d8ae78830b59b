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
// Every position ranges over the space's whole list of parts, so that boxes
// are halved wherever the sets that rank lie: around the exact values, or
// far out along a valley where one arm hardly matters, as near the least
// loss between unequal impedances. The search keeps the corners of the
// boxes on its path and the best sets, nothing that grows with the work.
#include "TopologyCandidates.h"

#include "BestSoFar.h"
#include "PadCandidates.h"
#include "TopologyScattering.h"
#include "TopologyUnits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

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

struct Range {
    int lo, hi;  // indices into the space's parts, both taken
};

// The S-parameters that rank, as real numbers: on these pads each lies on
// one axis of the complex plane, so its real and imaginary parts add to a
// signed value with the same extremes as the parameter.
struct Signed {
    double s21, s11, s22;
};

double Flat(Complex z) { return z.real() + z.imag(); }

constexpr std::size_t kMostPositions = 4;
using Box = std::array<Range, kMostPositions>;
// A box's corners by bit i of the index: position i at its range's high end.
using Corners = std::array<Signed, std::size_t{1} << kMostPositions>;

class Search {
public:
    Search(const PadSpec& spec, const ScoreTarget& target, const PadParts& design, const std::vector<Part>& parts,
           const std::vector<int>& exact, const std::vector<Part>& held, const std::vector<std::size_t>& searched,
           const SearchLimits& limits, Best& best)
        : m_spec(spec),
          m_a(target.A_dB * kNepersPerDb),
          m_target(target),
          m_in(Flat(target.in.value_or(0.0))),
          m_out(Flat(target.out.value_or(0.0))),
          m_design(design),
          m_parts(parts),
          m_exact(exact),
          m_held(held),
          m_searched(searched),
          m_n(searched.size()),
          m_limits(limits),
          m_best(best) {
        for (const Part& part : held)
            m_resistors.push_back(part.ohms);
    }

    void Run() {
        Box box{};
        for (std::size_t i = 0; i < m_n; ++i)
            box[i] = {0, static_cast<int>(m_parts.size()) - 1};
        Corners corners{};
        for (unsigned corner = 0; corner < (1u << m_n); ++corner)
            corners[corner] = Corner(box, corner);
        Visit(box, corners, Bound(corners));
    }

private:
    double Ohms(const Box& box, std::size_t i, bool high) const {
        return m_parts[static_cast<std::size_t>(high ? box[i].hi : box[i].lo)].ohms;
    }

    // One more bound or score worked out.
    void Weigh() {
        if (++m_weighed > m_limits.budget)
            throw SearchBudgetExceeded(m_limits.budget);
        if (m_weighed % kReportEvery == 0 && m_limits.progress)
            m_limits.progress(std::to_string(m_weighed / 1'000'000) + " million sets weighed");
    }

    Signed Corner(const Box& box, unsigned corner) {
        Weigh();
        for (std::size_t i = 0; i < m_n; ++i)
            m_resistors[m_searched[i]] = Ohms(box, i, (corner >> i) & 1u);
        const PadScattering s = ScatteringOf(m_spec, m_design, m_resistors);
        return {Flat(s.s21), Flat(s.s11), Flat(s.s22)};
    }

    double Bound(const Corners& corners) const {
        double lo[3], hi[3];
        std::fill(lo, lo + 3, std::numeric_limits<double>::infinity());
        std::fill(hi, hi + 3, -std::numeric_limits<double>::infinity());
        for (unsigned corner = 0; corner < (1u << m_n); ++corner) {
            const Signed& s = corners[corner];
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
    bool OutsideForm(const Box& box) const {
        const TopologyInfo::Side side = InfoOf(m_spec.topology).resistors;
        for (std::size_t i = 0; i < m_n; ++i) {
            if (side == TopologyInfo::Side::AtMostZ0 && Ohms(box, i, false) > m_spec.zin)
                return true;
            if (side == TopologyInfo::Side::AtLeastZ0 && Ohms(box, i, true) < m_spec.zin)
                return true;
        }
        return false;
    }

    // A box whose corners, and the bound they give, are known.
    void Visit(Box& box, const Corners& corners, double bound) {
        if (OutsideForm(box) || !MayRank(bound, m_best.Threshold()))
            return;
        // Halve the range widest in resistance.
        int widest = -1;
        double widestRatio = 0.0;
        for (std::size_t i = 0; i < m_n; ++i) {
            const double ratio = Ohms(box, i, true) / Ohms(box, i, false);
            if (box[i].hi > box[i].lo && (widest < 0 || ratio > widestRatio))
                widest = static_cast<int>(i), widestRatio = ratio;
        }
        if (widest < 0) {
            Leaf(box);
            return;
        }
        const std::size_t w = static_cast<std::size_t>(widest);
        const Range whole = box[w];
        const int middle = whole.lo + (whole.hi - whole.lo) / 2;
        const Range halves[2] = {{whole.lo, middle}, {middle + 1, whole.hi}};
        // Each half keeps the corners on its side of the cut and weighs
        // those on the cut.
        Corners corners2[2] = {corners, corners};
        double bounds[2];
        for (int upper = 0; upper < 2; ++upper) {
            box[w] = halves[upper];
            for (unsigned corner = 0; corner < (1u << m_n); ++corner) {
                if (((corner >> w) & 1u) != static_cast<unsigned>(upper))
                    corners2[upper][corner] = Corner(box, corner);
            }
            bounds[upper] = Bound(corners2[upper]);
        }
        // The half of the lower bound first, at equal bounds the one with
        // the exact value, so that the threshold falls early.
        const int first = bounds[0] != bounds[1] ? (bounds[1] < bounds[0] ? 1 : 0) : (m_exact[w] > middle ? 1 : 0);
        for (const int half : {first, 1 - first}) {
            box[w] = halves[half];
            Visit(box, corners2[half], bounds[half]);
        }
        box[w] = whole;
    }

    void Leaf(const Box& box) {
        Weigh();
        std::vector<Part> parts = m_held;
        for (std::size_t i = 0; i < m_n; ++i)
            parts[m_searched[i]] = m_parts[static_cast<std::size_t>(box[i].lo)];
        const PadParts set = WithParts(m_spec, m_design, parts);
        const PadFigures figures = RankingFigures(m_spec, set);
        m_best.Offer({std::move(parts), figures, TopologyScore(m_spec, set, figures, m_target)});
    }

    static constexpr long long kReportEvery = 1 << 16;

    const PadSpec& m_spec;
    double m_a;
    const ScoreTarget& m_target;
    double m_in, m_out;  // the exact design's reflections as Signed holds them
    const PadParts& m_design;
    const std::vector<Part>& m_parts;
    const std::vector<int>& m_exact;  // by searched position, the first part above its exact value
    const std::vector<Part>& m_held;
    const std::vector<std::size_t>& m_searched;
    std::size_t m_n;
    const SearchLimits& m_limits;
    Best& m_best;
    std::vector<double> m_resistors;  // every position's, the searched ones set per corner
    long long m_weighed = 0;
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
                                                      const PartSpace& space, int count, const SearchLimits& limits) {
    // The symmetric form, the Pi's, is a space of two values: its series and
    // its shunt value, searched in closed form.
    if (spec.symmetric) {
        std::vector<TopologyCandidate> sets;
        for (const Candidate& c : BestCandidates(A_dB, spec.zin, space, count, limits))
            sets.push_back({{c.R1, c.R2}, FiguresOfPair(c.analysis), c.score});
        return sets;
    }
    // An arm that the design opens or closes (a minimum-loss pad's) stays
    // so; the other positions are searched.
    const std::vector<std::string> names = PositionNames(spec);
    const std::vector<Part>& parts = space.AllParts();
    std::vector<Part> held;
    std::vector<std::size_t> searched;
    std::vector<int> exact;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double value = topology::ValueOf(design, names[i]);
        held.push_back({value, Part::Join::Single, -1, -1});
        if (std::isfinite(value) && value > 0.0) {
            searched.push_back(i);
            exact.push_back(
                static_cast<int>(std::upper_bound(parts.begin(), parts.end(), value,
                                                  [](double ohms, const Part& part) { return ohms < part.ohms; }) -
                                 parts.begin()));
        }
    }
    if (searched.size() > kMostPositions)
        throw std::invalid_argument("the search takes at most four resistor positions");
    const ScoreTarget target = TargetOf(spec, A_dB, design);
    Best best(count);
    if (searched.empty()) {
        const PadParts set = WithParts(spec, design, held);
        const PadFigures figures = RankingFigures(spec, set);
        best.Offer({held, figures, TopologyScore(spec, set, figures, target)});
    } else {
        Search(spec, target, design, parts, exact, held, searched, limits, best).Run();
    }
    return best.Take();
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
                                                            const PartSpace& space, int count,
                                                            const SearchLimits& limits) {
    const std::vector<std::size_t> mirror = MirrorOf(spec);
    if (mirror.empty())
        return BestTopologyCandidates(spec, A_dB, design, space, count, limits);
    // Each listed set stands for at most two of the ranking, so twice as
    // many hold every set the listing needs.
    const std::vector<TopologyCandidate> ranked = BestTopologyCandidates(spec, A_dB, design, space, 2 * count, limits);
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
