// SPDX-License-Identifier: MIT
#include "StepAttenuator.h"

#include "PadCandidates.h"
#include "PartNotation.h"
#include "Report.h"
#include "Topology.h"
#include "TopologyUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using topology::ChainInsertionLoss_dB;
using topology::MeasureChain;
using topology::ResistiveChain;
using Measures = topology::ChainMeasures;

// A stage between Z0 terminations: the Pi's two shunts, or the T's two
// series arms, are equal.
PadSpec StageSpec(Topology topology, double Z0) {
    if (!StepStage(topology))
        throw std::invalid_argument("a step attenuator's stages are " + TopologyNamesWhere(StepStage, " or ") +
                                    " pads");
    return {topology, Z0, Z0};
}

ResistiveChain StageChain(const StageParts& parts, Topology topology) {
    return UnitOf(topology).symmetricChain(parts.series, parts.shunt);
}

double ReturnLoss(double reflection) { return -20.0 * std::log10(reflection); }

// The loss error in nepers and both reflections in quadrature, as design
// ranks its sets.
double MatchScore(const Measures& m, double nominal_dB) {
    return std::hypot((m.insertionLoss_dB - nominal_dB) / topology::kDbPerNeper, m.reflectionIn, m.reflectionOut);
}

// What the criterion judges a state of that chain by.
double StateError(const ResistiveChain& m, double nominal_dB, double Z0, StepCriterion criterion) {
    if (criterion == StepCriterion::Loss)
        return std::abs(ChainInsertionLoss_dB(m, Z0) - nominal_dB);
    return MatchScore(MeasureChain(m, Z0), nominal_dB);
}

// The parts of the space around an exact value, in rising order; `what`
// names the value where none reaches it.
std::vector<Part> PartsAround(const PartSpace& space, double ohms, const std::string& what) {
    if (!WithinValues(space, ohms))
        throw std::invalid_argument(what + " of " + OhmsText(ohms, 6) + " ohms lies beyond the " +
                                    std::string(space.series().name) + " values, " + OhmsText(space.lowestValue(), 3) +
                                    " to " + OhmsText(space.highestValue(), 3) + " ohms");
    auto [below, above] = PartStream::Around(space, ohms);
    std::vector<Part> parts;
    for (int i = 0; i < kStepValuesEachSide; ++i)
        if (const std::optional<Part> part = below.Next())
            parts.insert(parts.begin(), *part);
    for (int i = 0; i < kStepValuesEachSide; ++i)
        if (const std::optional<Part> part = above.Next())
            parts.push_back(*part);
    return parts;
}

// Branch and bound. Stages are fixed largest step first (their errors are
// the largest, so the bound rises soonest), whatever their place in the
// cascade; a state's chain is the product, in cascade order, of the stages
// it switches in, formed from the stored products of the stages before and
// after the new one.
class Search {
public:
    Search(const StepRequest& request, const PartSpace& space)
        : m_steps(request.steps_dB), m_z0(request.Z0), m_criterion(request.criterion), m_count(request.count) {
        for (double step : m_steps) {
            m_choices.push_back(StageChoices(step, request.topology, space, m_z0, m_criterion));
            std::vector<ResistiveChain>& chains = m_chains.emplace_back();
            for (const StageParts& parts : m_choices.back())
                chains.push_back(StageChain(parts, request.topology));
        }
        for (std::size_t i = 0; i < m_steps.size(); ++i)
            m_order.push_back(i);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](std::size_t a, std::size_t b) { return m_steps[a] > m_steps[b]; });
        m_products.assign(std::size_t{1} << m_steps.size(), ResistiveChain{});
        m_nominal.assign(m_products.size(), 0.0);
        m_picked.assign(m_steps.size(), 0);
        Offer(ImproveByStages());
    }

    // The picks of the best designs, best first.
    std::vector<std::vector<std::size_t>> Run() {
        Descend(0, 0, 0.0);
        std::vector<std::vector<std::size_t>> picks;
        for (const Found& found : m_found)
            picks.push_back(found.picks);
        return picks;
    }
    // Whether the search ran to its end, rather than to kStepEvaluations.
    bool Complete() const { return !Exhausted(); }
    const std::vector<StageParts>& Choices(std::size_t stage) const { return m_choices[stage]; }

private:
    struct Found {
        double worst;
        std::vector<std::size_t> picks;
    };

    // The worst a design must beat to rank: infinite until enough are found.
    double Bound() const {
        return m_found.size() == static_cast<std::size_t>(m_count) ? m_found.back().worst : INFINITY;
    }

    // Ranks a design after those of the same worst state found before it.
    void Offer(Found found) {
        if (found.worst >= Bound() ||
            std::any_of(m_found.begin(), m_found.end(), [&](const Found& f) { return f.picks == found.picks; }))
            return;
        const auto at = std::upper_bound(m_found.begin(), m_found.end(), found.worst,
                                         [](double worst, const Found& f) { return worst < f.worst; });
        m_found.insert(at, std::move(found));
        if (m_found.size() > static_cast<std::size_t>(m_count))
            m_found.pop_back();
    }

    // The chain of state `fixed | stage bit` with that choice for the stage,
    // the stages of `fixed` already in m_products.
    ResistiveChain WithStage(std::size_t fixed, std::size_t stage, const ResistiveChain& chain) const {
        const std::size_t below = (std::size_t{1} << stage) - 1;
        return m_products[fixed & below].Then(chain).Then(m_products[fixed & ~below]);
    }

    // The worst of the states that switch `stage` in among those of
    // `fixed`, with that choice, stopping once it reaches `limit`; and
    // storing their chains when asked.
    double StageWorst(std::size_t fixed, std::size_t stage, std::size_t choice, double limit, bool store) {
        const std::size_t bit = std::size_t{1} << stage;
        double worst = 0.0;
        // Every subset of fixed, the empty one included.
        for (std::size_t subset = fixed;; subset = (subset - 1) & fixed) {
            const std::size_t state = subset | bit;
            const ResistiveChain chain = WithStage(subset, stage, m_chains[stage][choice]);
            if (store) {
                m_products[state] = chain;
                m_nominal[state] = m_nominal[subset] + m_steps[stage];
            }
            const double nominal = m_nominal[subset] + m_steps[stage];
            worst = std::max(worst, StateError(chain, nominal, m_z0, m_criterion));
            ++m_evaluations;
            if (worst >= limit || subset == 0)
                break;
        }
        return worst;
    }

    void Descend(std::size_t depth, std::size_t fixed, double worst) {
        if (depth == m_order.size()) {
            Offer({worst, m_picked});
            return;
        }
        const std::size_t stage = m_order[depth];
        for (std::size_t choice = 0; choice < m_chains[stage].size() && !Exhausted(); ++choice) {
            const double deeper = std::max(worst, StageWorst(fixed, stage, choice, Bound(), true));
            if (deeper >= Bound())
                continue;
            const std::size_t next = fixed | (std::size_t{1} << stage);
            // Every later stage errs at least this much with the stages fixed so far.
            bool hopeless = false;
            for (std::size_t later = depth + 1; later < m_order.size() && !hopeless; ++later) {
                double least = Bound();
                for (std::size_t c = 0; c < m_chains[m_order[later]].size() && least > deeper; ++c)
                    least = std::min(least, StageWorst(next, m_order[later], c, least, false));
                hopeless = std::max(least, deeper) >= Bound();
            }
            if (hopeless)
                continue;
            m_picked[stage] = choice;
            Descend(depth + 1, next, deeper);
        }
    }

    // A first design to bound the search: each stage in turn given its
    // best choice with the others held, until no stage changes.
    Found ImproveByStages() const {
        Found best{0.0, std::vector<std::size_t>(m_steps.size(), 0)};
        best.worst = WorstOf(best.picks);
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t stage = 0; stage < best.picks.size(); ++stage)
                for (std::size_t choice = 0; choice < m_choices[stage].size(); ++choice) {
                    std::vector<std::size_t> trial = best.picks;
                    trial[stage] = choice;
                    if (const double worst = WorstOf(trial); worst < best.worst) {
                        best = {worst, trial};
                        changed = true;
                    }
                }
        }
        return best;
    }

    bool Exhausted() const { return m_evaluations >= kStepEvaluations; }

    double WorstOf(const std::vector<std::size_t>& picks) const {
        double worst = 0.0;
        for (std::size_t mask = 1; mask < m_products.size(); ++mask) {
            ResistiveChain product;
            double nominal = 0.0;
            for (std::size_t i = 0; i < picks.size(); ++i)
                if ((mask >> i) & 1U) {
                    product = product.Then(m_chains[i][picks[i]]);
                    nominal += m_steps[i];
                }
            worst = std::max(worst, StateError(product, nominal, m_z0, m_criterion));
        }
        return worst;
    }

    std::span<const double> m_steps;
    double m_z0;
    StepCriterion m_criterion;
    int m_count;
    std::vector<std::vector<StageParts>> m_choices;
    std::vector<std::vector<ResistiveChain>> m_chains;
    std::vector<std::size_t> m_order;        // the stages in the order they are fixed
    std::vector<ResistiveChain> m_products;  // by state (bit i: stage i in); state 0 is the through
    std::vector<double> m_nominal;
    std::vector<std::size_t> m_picked;
    std::vector<Found> m_found;  // the best designs so far, best first
    long m_evaluations = 0;      // states' errors computed
};

// The stages with each value moved by a factor: series ones by one, shunt ones by the other.
std::vector<StageParts> Scaled(std::span<const StageParts> stages, double seriesFactor, double shuntFactor) {
    std::vector<StageParts> scaled;
    for (const StageParts& stage : stages)
        scaled.push_back({stage.series * seriesFactor, stage.shunt * shuntFactor, {}, {}});
    return scaled;
}

ResistiveChain StateChain(std::span<const StageParts> stages, unsigned mask, Topology topology) {
    ResistiveChain product;
    for (std::size_t i = 0; i < stages.size(); ++i)
        if ((mask >> i) & 1U)
            product = product.Then(StageChain(stages[i], topology));
    return product;
}

}  // namespace

StageParts ExactStage(double A_dB, Topology topology, double Z0) {
    const PadParts parts = ClosedFormDesign(StageSpec(topology, Z0), A_dB);
    return {parts[0].value, parts[1].value, {}, {}};  // R1 and R2 of either
}

std::vector<StageParts> StageChoices(double A_dB, Topology topology, const PartSpace& space, double Z0,
                                     StepCriterion criterion) {
    const StageParts exact = ExactStage(A_dB, topology, Z0);
    std::vector<std::pair<double, StageParts>> scored;
    const std::string stage = "the " + ShortestText(A_dB) + " dB stage's ";
    const std::vector<Part> shunts = PartsAround(space, exact.shunt, stage + "shunt");
    for (const Part& series : PartsAround(space, exact.series, stage + "series resistor"))
        for (const Part& shunt : shunts) {
            const StageParts parts{series.ohms, shunt.ohms, series, shunt};
            scored.emplace_back(StateError(StageChain(parts, topology), A_dB, Z0, criterion), parts);
        }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<StageParts> choices;
    for (const auto& entry : scored)
        choices.push_back(entry.second);
    return choices;
}

std::vector<StepState> StepStates(std::span<const StageParts> stages, std::span<const double> steps_dB,
                                  Topology topology, double Z0) {
    std::vector<StepState> states;
    for (unsigned mask = 0; mask < (1U << stages.size()); ++mask) {
        double nominal = 0.0;
        for (std::size_t i = 0; i < stages.size(); ++i)
            if ((mask >> i) & 1U)
                nominal += steps_dB[i];
        const Measures m = MeasureChain(StateChain(stages, mask, topology), Z0);
        states.push_back({mask, nominal, m.insertionLoss_dB, m.insertionLoss_dB - nominal, ReturnLoss(m.reflectionIn),
                          ReturnLoss(m.reflectionOut), MatchScore(m, nominal)});
    }
    return states;
}

std::vector<StepDesign> DesignSteps(const StepRequest& request, const PartSpace& space) {
    Search search(request, space);
    std::vector<StepDesign> designs;
    for (const std::vector<std::size_t>& picks : search.Run()) {
        StepDesign& design = designs.emplace_back();
        for (std::size_t i = 0; i < picks.size(); ++i)
            design.stages.push_back(search.Choices(i)[picks[i]]);
        design.states = StepStates(design.stages, request.steps_dB, request.topology, request.Z0);
        design.exact = search.Complete();
        design.worstError_dB = 0.0;
        design.worstScore = 0.0;
        for (const StepState& state : design.states) {
            design.worstError_dB = std::max(design.worstError_dB, std::abs(state.error_dB));
            design.worstScore = std::max(design.worstScore, state.score);
        }
    }
    return designs;
}

std::vector<StagePower> StateDissipation(std::span<const StageParts> stages, unsigned mask, Topology topology,
                                         double Z0, double available_dBm) {
    // Each stage's output voltage and current, from the load back to the
    // source, for a load voltage of one; then scaled to the source.
    std::vector<StagePower> power(stages.size(), StagePower{});
    std::vector<std::pair<double, double>> outputs(stages.size());
    double v = 1.0, i = 1.0 / Z0;
    for (std::size_t k = stages.size(); k-- > 0;) {
        if (!((mask >> k) & 1U))
            continue;
        outputs[k] = {v, i};
        const ResistiveChain m = StageChain(stages[k], topology);
        std::tie(v, i) = std::pair(m.a * v + m.b * i, m.c * v + m.d * i);
    }
    // The source's EMF for its available power: E^2 / (4 Z0).
    const double scale = std::sqrt(4.0 * Z0 * std::pow(10.0, available_dBm / 10.0)) / (v + Z0 * i);
    for (std::size_t k = 0; k < stages.size(); ++k) {
        if (!((mask >> k) & 1U))
            continue;
        const double vOut = outputs[k].first * scale, iOut = outputs[k].second * scale;
        const double series = stages[k].series, shunt = stages[k].shunt;
        if (topology == Topology::Pi) {
            const double iSeries = iOut + vOut / shunt;
            const double vIn = vOut + iSeries * series;
            power[k] = {iSeries * iSeries * series, vIn * vIn / shunt, vOut * vOut / shunt};
        } else {
            const double vMiddle = vOut + iOut * series;
            const double iIn = iOut + vMiddle / shunt;
            power[k] = {iIn * iIn * series, vMiddle * vMiddle / shunt, iOut * iOut * series};
        }
    }
    return power;
}

StateRanges StateToleranceRanges(std::span<const StageParts> stages, unsigned mask, Topology topology, double Z0,
                                 double tolerance) {
    const double low = 1.0 - tolerance, high = 1.0 + tolerance;
    const auto loss = [&](double seriesFactor, double shuntFactor) {
        return ChainInsertionLoss_dB(StateChain(Scaled(stages, seriesFactor, shuntFactor), mask, topology), Z0);
    };
    // Signed reflections at each end with every part low, then every part high.
    const auto reflections = [&](double factor) {
        const ResistiveChain m = StateChain(Scaled(stages, factor, factor), mask, topology);
        const double denominator = m.a + m.b / Z0 + m.c * Z0 + m.d;
        return std::pair((m.a + m.b / Z0 - m.c * Z0 - m.d) / denominator,
                         (-m.a + m.b / Z0 - m.c * Z0 + m.d) / denominator);
    };
    const auto range = [](double a, double b) {
        const double best = a * b <= 0.0 ? 0.0 : std::min(std::abs(a), std::abs(b));
        return FigureRange{ReturnLoss(std::max(std::abs(a), std::abs(b))), ReturnLoss(best)};
    };
    const auto [inLow, outLow] = reflections(low);
    const auto [inHigh, outHigh] = reflections(high);
    return {{loss(low, high), loss(high, low)}, range(inLow, inHigh), range(outLow, outHigh)};
}
