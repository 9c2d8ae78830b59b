// SPDX-License-Identifier: MIT
#include "PadCandidates.h"

#include "BestSoFar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

double PairScore(const PadAnalysis& a, double A_dB) {
    return std::hypot((a.insertionLoss_dB - A_dB) * (std::numbers::ln10 / 20.0), a.reflection);
}

bool RanksBefore(const Candidate& a, const Candidate& b) {
    if (a.score != b.score)
        return a.score < b.score;
    const int na = ResistorCount(a.R1) + ResistorCount(a.R2), nb = ResistorCount(b.R1) + ResistorCount(b.R2);
    if (na != nb)
        return na < nb;
    if (a.R1.ohms != b.R1.ohms)
        return a.R1.ohms < b.R1.ohms;
    return a.R2.ohms < b.R2.ohms;
}

bool WithinValues(const PartSpace& space, double ohms) {
    return ohms >= space.lowestValue() && ohms <= space.highestValue();
}

PartWindow::PartWindow(const PartSpace& space, double target) : PartWindow(PartStream::Around(space, target)) {}

PartWindow::PartWindow(std::pair<PartStream, PartStream> streams)
    : m_down(std::move(streams.first)), m_up(std::move(streams.second)) {}

const Part& PartWindow::at(int index) const {
    const int below = belowCount();
    return index < below ? m_below[static_cast<std::size_t>(below - 1 - index)]
                         : m_above[static_cast<std::size_t>(index - below)];
}

void PartWindow::GrowBelow(int count) {
    for (int i = 0; i < count; ++i) {
        if (const std::optional<Part> part = m_down.Next())
            m_below.push_back(*part);
    }
}

void PartWindow::GrowAbove(int count) {
    for (int i = 0; i < count; ++i) {
        if (const std::optional<Part> part = m_up.Next())
            m_above.push_back(*part);
    }
}

namespace {

// The search rests on how a pad moves with its resistors: the insertion
// loss rises with R1 and falls with R2, the input impedance rises with
// both, and the reflection grows as the impedance moves away from Z0. So
// every error that a pair already shows in the direction a move makes
// worse is a lower bound for all pairs beyond it.
struct Errors {
    double transmission;  // signed: loss above the attenuation is positive
    double reflection;
    bool high;  // impedance above Z0
};

struct Pad {
    double A_dB;
    double Z0;
    const SearchLimits& limits;
    mutable long long weighed = 0;

    // One more pair or bound worked out.
    void Weigh() const {
        if (++weighed > limits.budget)
            throw SearchBudgetExceeded(limits.budget);
        if (weighed % (1 << 16) == 0 && limits.progress)
            limits.progress(std::to_string(weighed / 1'000'000) + " million sets weighed");
    }

    Errors ErrorsOf(const PadMatch& m) const {
        return {(m.insertionLoss_dB - A_dB) * (std::numbers::ln10 / 20.0), m.reflection, m.imageImpedance > Z0};
    }
    Errors ErrorsAt(double R1, double R2) const { return ErrorsOf(PadMatchOf(R1, R2, Z0)); }
};

using Best = BestSoFar<Candidate, RanksBefore>;

// For one R1, the R2s from the one nearest the exact value outwards, each
// way until the errors that grow that way rule out every further one.
void SearchRow(const Pad& pad, const Part& r1, const PartWindow& R2s, Best& best) {
    const auto offer = [&](int j) {
        pad.Weigh();
        const Part& r2 = R2s.at(j);
        const PadAnalysis a = AnalysePad(r1.ohms, r2.ohms, pad.Z0);
        const Candidate c{r1, r2, a, PairScore(a, pad.A_dB)};
        best.Offer(c);
        return pad.ErrorsOf({a.imageImpedance, a.insertionLoss_dB, a.reflection});
    };
    for (int j = R2s.belowCount(); j < R2s.size(); ++j) {
        const Errors e = offer(j);  // a larger R2 lowers the loss and raises the impedance
        if (!MayRank(std::hypot(std::max(0.0, -e.transmission), e.high ? e.reflection : 0.0), best.Threshold()))
            break;
    }
    for (int j = R2s.belowCount() - 1; j >= 0; --j) {
        const Errors e = offer(j);
        if (!MayRank(std::hypot(std::max(0.0, e.transmission), e.high ? 0.0 : e.reflection), best.Threshold()))
            break;
    }
}

void SearchWindows(const Pad& pad, const PartWindow& R1s, const PartWindow& R2s, Best& best) {
    // From the exact R1 outwards, so that the threshold falls early.
    for (int up = R1s.belowCount(), down = up - 1; up < R1s.size() || down >= 0; ++up, --down) {
        if (up < R1s.size())
            SearchRow(pad, R1s.at(up), R2s, best);
        if (down >= 0)
            SearchRow(pad, R1s.at(down), R2s, best);
    }
}

// A lower bound on the score of every pair whose one resistor lies beyond
// a frontier value, the other anywhere in the space. Along the other
// resistor one error falls and one rises (which ones depends on the
// frontier); probing points x1 < ... < xn, every pair between two probes
// keeps at least the falling error of the upper one and the rising error
// of the lower one. The probes home in on where the two errors cross.
enum class Frontier { R1Above, R1Below, R2Above, R2Below };

double FrontierBound(const Pad& pad, const PartSpace& space, Frontier frontier, double at, double other) {
    struct Probe {
        double falling, rising;
    };
    const bool isR1 = frontier == Frontier::R1Above || frontier == Frontier::R1Below;
    const auto probe = [&](double x) {
        pad.Weigh();
        const Errors e = isR1 ? pad.ErrorsAt(at, x) : pad.ErrorsAt(x, at);
        const double high = e.high ? e.reflection : 0.0, low = e.high ? 0.0 : e.reflection;
        switch (frontier) {
            case Frontier::R1Above: return Probe{std::max(0.0, e.transmission), high};
            case Frontier::R1Below: return Probe{low, std::max(0.0, -e.transmission)};
            case Frontier::R2Above: return Probe{std::max(0.0, -e.transmission), high};
            case Frontier::R2Below: break;
        }
        return Probe{low, std::max(0.0, e.transmission)};
    };
    // The probes below the crossing in rising order, those above it in
    // falling order; the first of each are the space's ends.
    std::vector<Probe> lows = {probe(space.lowestPart())}, highs = {probe(space.highestPart())};
    double low = space.lowestPart(), high = space.highestPart();
    // The crossing mostly lies near the other resistor's exact value.
    for (double x : {other / 4.0, other * 4.0}) {
        if (x > low && x < high) {
            const Probe p = probe(x);
            (p.falling > p.rising ? lows : highs).push_back(p);
            (p.falling > p.rising ? low : high) = x;
        }
    }
    for (int step = 0; step < 24; ++step) {
        const double x = std::sqrt(low) * std::sqrt(high);
        const Probe p = probe(x);
        (p.falling > p.rising ? lows : highs).push_back(p);
        (p.falling > p.rising ? low : high) = x;
    }
    lows.insert(lows.end(), highs.rbegin(), highs.rend());
    double bound = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < lows.size(); ++i)
        bound = std::min(bound, std::hypot(lows[i + 1].falling, lows[i].rising));
    return bound;
}

}  // namespace

std::vector<Candidate> BestCandidates(double A_dB, double Z0, const PartSpace& space, int count,
                                      const SearchLimits& limits) {
    const Pad pad{A_dB, Z0, limits};
    const PadResistors exact = DesignPad(A_dB, Z0);
    PartWindow R1s(space, exact.R1), R2s(space, exact.R2);
    constexpr int kFirstGrowth = 4;
    R1s.GrowBelow(kFirstGrowth);
    R1s.GrowAbove(kFirstGrowth);
    R2s.GrowBelow(kFirstGrowth);
    R2s.GrowAbove(kFirstGrowth);
    // Search the windows; widen each side whose frontier could still hold
    // a pair that ranks, doubling it, until none can. The threshold only
    // falls as the windows grow, so a side once closed stays closed.
    struct Side {
        PartWindow& window;
        bool above;
        Frontier frontier;
        double other;
        bool open = true;
    };
    Side sides[] = {{R1s, true, Frontier::R1Above, exact.R2},
                    {R1s, false, Frontier::R1Below, exact.R2},
                    {R2s, true, Frontier::R2Above, exact.R1},
                    {R2s, false, Frontier::R2Below, exact.R1}};
    for (;;) {
        Best best(count);
        SearchWindows(pad, R1s, R2s, best);
        bool grew = false;
        for (Side& side : sides) {
            if (!side.open)
                continue;
            const std::optional<double> next = side.above ? side.window.NextAbove() : side.window.NextBelow();
            side.open = next && MayRank(FrontierBound(pad, space, side.frontier, *next, side.other), best.Threshold());
            if (!side.open)
                continue;
            const int below = side.window.belowCount(), above = side.window.size() - below;
            if (side.above)
                side.window.GrowAbove(std::max(kFirstGrowth, above));
            else
                side.window.GrowBelow(std::max(kFirstGrowth, below));
            grew = true;
        }
        if (!grew)
            return best.Take();
    }
}
