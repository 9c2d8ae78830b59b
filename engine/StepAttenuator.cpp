// SPDX-License-Identifier: MIT
#include "StepAttenuator.h"

#include "Topology.h"
#include "TopologyUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using topology::ChainInsertionLoss_dB;
using topology::ResistiveChain;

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

// The standard values around an exact one.
std::vector<double> ValuesAround(const ESeries& series, double ohms) {
    if (!(ohms >= ValueAt(series, 0) && ohms <= ValueAt(series, ValueCount(series) - 1)))
        throw std::invalid_argument("no standard value reaches " + std::to_string(ohms) + " ohms");
    const int at = IndexAtOrBelow(series, ohms);
    std::vector<double> values;
    for (int i = at - kStepValuesEachSide + 1; i <= at + kStepValuesEachSide; ++i)
        if (i >= 0 && i < ValueCount(series))
            values.push_back(ValueAt(series, i));
    return values;
}

// Branch and bound. Stages are fixed largest step first (their errors are
// the largest, so the bound rises soonest), whatever their place in the
// cascade; a state's chain is the product, in cascade order, of the stages
// it switches in, formed from the stored products of the stages before and
// after the new one.
class Search {
public:
    Search(std::span<const double> steps, Topology topology, const ESeries& series, double Z0)
        : m_steps(steps), m_z0(Z0) {
        for (double step : steps) {
            m_choices.push_back(StageChoices(step, topology, series, Z0));
            std::vector<ResistiveChain>& chains = m_chains.emplace_back();
            for (const StageParts& parts : m_choices.back())
                chains.push_back(StageChain(parts, topology));
        }
        for (std::size_t i = 0; i < steps.size(); ++i)
            m_order.push_back(i);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](std::size_t a, std::size_t b) { return steps[a] > steps[b]; });
        m_products.assign(std::size_t{1} << steps.size(), ResistiveChain{});
        m_nominal.assign(m_products.size(), 0.0);
        m_picked.assign(steps.size(), 0);
        m_best.assign(steps.size(), 0);
        m_bestWorst = ImproveByStages();
    }

    std::vector<std::size_t> Run() {
        Descend(0, 0, 0.0);
        return m_best;
    }
    // Whether the search ran to its end, rather than to kStepEvaluations.
    bool Complete() const { return !Exhausted(); }
    const std::vector<StageParts>& Choices(std::size_t stage) const { return m_choices[stage]; }

private:
    // The chain of state `fixed | stage bit` with that choice for the stage,
    // the stages of `fixed` already in m_products.
    ResistiveChain WithStage(std::size_t fixed, std::size_t stage, const ResistiveChain& chain) const {
        const std::size_t below = (std::size_t{1} << stage) - 1;
        return m_products[fixed & below].Then(chain).Then(m_products[fixed & ~below]);
    }

    // The largest error of the states that switch `stage` in among those of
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
            worst = std::max(worst, std::abs(ChainInsertionLoss_dB(chain, m_z0) - nominal));
            ++m_evaluations;
            if (worst >= limit || subset == 0)
                break;
        }
        return worst;
    }

    void Descend(std::size_t depth, std::size_t fixed, double worst) {
        if (depth == m_order.size()) {
            m_bestWorst = worst;
            m_best = m_picked;
            return;
        }
        const std::size_t stage = m_order[depth];
        for (std::size_t choice = 0; choice < m_chains[stage].size() && !Exhausted(); ++choice) {
            const double deeper = std::max(worst, StageWorst(fixed, stage, choice, m_bestWorst, true));
            if (deeper >= m_bestWorst)
                continue;
            const std::size_t next = fixed | (std::size_t{1} << stage);
            // Every later stage errs at least this much with the stages fixed so far.
            bool hopeless = false;
            for (std::size_t later = depth + 1; later < m_order.size() && !hopeless; ++later) {
                double least = m_bestWorst;
                for (std::size_t c = 0; c < m_chains[m_order[later]].size() && least > deeper; ++c)
                    least = std::min(least, StageWorst(next, m_order[later], c, least, false));
                hopeless = std::max(least, deeper) >= m_bestWorst;
            }
            if (hopeless)
                continue;
            m_picked[stage] = choice;
            Descend(depth + 1, next, deeper);
        }
    }

    // A first design to bound the search: each stage in turn given its
    // best choice with the others held, until no stage changes. Returns
    // its worst error, with the choice in m_best.
    double ImproveByStages() {
        double best = WorstOf(m_best);
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t stage = 0; stage < m_best.size(); ++stage)
                for (std::size_t choice = 0; choice < m_choices[stage].size(); ++choice) {
                    std::vector<std::size_t> trial = m_best;
                    trial[stage] = choice;
                    if (const double worst = WorstOf(trial); worst < best) {
                        best = worst;
                        m_best = trial;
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
            worst = std::max(worst, std::abs(ChainInsertionLoss_dB(product, m_z0) - nominal));
        }
        return worst;
    }

    std::span<const double> m_steps;
    double m_z0;
    std::vector<std::vector<StageParts>> m_choices;
    std::vector<std::vector<ResistiveChain>> m_chains;
    std::vector<std::size_t> m_order;        // the stages in the order they are fixed
    std::vector<ResistiveChain> m_products;  // by state (bit i: stage i in); state 0 is the through
    std::vector<double> m_nominal;
    std::vector<std::size_t> m_picked, m_best;
    double m_bestWorst;
    long m_evaluations = 0;  // states' errors computed
};

}  // namespace

StageParts ExactStage(double A_dB, Topology topology, double Z0) {
    const PadParts parts = DesignTopology(StageSpec(topology, Z0), A_dB);
    return {parts[0].value, parts[1].value};  // R1 and R2 of either
}

std::vector<StageParts> StageChoices(double A_dB, Topology topology, const ESeries& series, double Z0) {
    const StageParts exact = ExactStage(A_dB, topology, Z0);
    std::vector<std::pair<double, StageParts>> scored;
    for (double series_ohm : ValuesAround(series, exact.series))
        for (double shunt_ohm : ValuesAround(series, exact.shunt)) {
            const StageParts parts{series_ohm, shunt_ohm};
            scored.emplace_back(std::abs(ChainInsertionLoss_dB(StageChain(parts, topology), Z0) - A_dB), parts);
        }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<StageParts> choices;
    for (const auto& entry : scored)
        choices.push_back(entry.second);
    return choices;
}

std::vector<StepState> StepStates(std::span<const StageParts> stages, std::span<const double> steps_dB,
                                  Topology topology, double Z0) {
    std::vector<ResistiveChain> chains;
    for (const StageParts& stage : stages)
        chains.push_back(StageChain(stage, topology));
    std::vector<StepState> states;
    for (unsigned mask = 0; mask < (1U << stages.size()); ++mask) {
        ResistiveChain product;
        double nominal = 0.0;
        for (std::size_t i = 0; i < stages.size(); ++i)
            if ((mask >> i) & 1U) {
                product = product.Then(chains[i]);
                nominal += steps_dB[i];
            }
        const topology::ChainLosses m = topology::ChainLossesOf(product, Z0);
        states.push_back({mask, nominal, m.insertion_dB, m.insertion_dB - nominal, m.returnIn_dB, m.returnOut_dB});
    }
    return states;
}

StepDesign DesignSteps(std::span<const double> steps_dB, Topology topology, const ESeries& series, double Z0) {
    Search search(steps_dB, topology, series, Z0);
    const std::vector<std::size_t> best = search.Run();
    StepDesign design;
    for (std::size_t i = 0; i < best.size(); ++i)
        design.stages.push_back(search.Choices(i)[best[i]]);
    design.states = StepStates(design.stages, steps_dB, topology, Z0);
    design.exact = search.Complete();
    design.worstError_dB = 0.0;
    for (const StepState& state : design.states)
        design.worstError_dB = std::max(design.worstError_dB, std::abs(state.error_dB));
    return design;
}
