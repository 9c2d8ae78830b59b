// SPDX-License-Identifier: MIT
#include "StepAttenuator.h"

#include "PadDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// A chain (ABCD) matrix; a resistive network's is real.
struct Chain {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0;
};

Chain operator*(const Chain& x, const Chain& y) {
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}

Chain StageChain(const StageParts& parts, StageTopology topology) {
    const double Z = parts.series, Y = 1.0 / parts.shunt, ZY = Z * Y;
    if (topology == StageTopology::Pi)
        return {1.0 + ZY, Z, Y * (2.0 + ZY), 1.0 + ZY};
    return {1.0 + ZY, Z * (2.0 + ZY), Y, 1.0 + ZY};
}

struct Measures {
    double insertionLoss_dB, returnLossIn_dB, returnLossOut_dB;
};

Measures Measure(const Chain& m, double Z0) {
    const double denominator = m.a + m.b / Z0 + m.c * Z0 + m.d;
    const auto loss = [](double ratio) { return -20.0 * std::log10(ratio); };
    return {loss(2.0 / denominator), loss(std::abs(m.a + m.b / Z0 - m.c * Z0 - m.d) / denominator),
            loss(std::abs(-m.a + m.b / Z0 - m.c * Z0 + m.d) / denominator)};
}

double InsertionLoss(const Chain& m, double Z0) { return 20.0 * std::log10((m.a + m.b / Z0 + m.c * Z0 + m.d) / 2.0); }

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

class Search {
public:
    Search(std::span<const double> steps, StageTopology topology, const ESeries& series, double Z0)
        : m_steps(steps), m_z0(Z0) {
        for (double step : steps) {
            std::vector<Chain>& chains = m_chains.emplace_back();
            m_choices.push_back(StageChoices(step, topology, series, Z0));
            for (const StageParts& parts : m_choices.back())
                chains.push_back(StageChain(parts, topology));
            // The first set errs least alone.
            m_aloneLeast.push_back(std::abs(InsertionLoss(chains.front(), Z0) - step));
        }
        // The least error each set of later stages must allow.
        m_laterLeast.assign(steps.size() + 1, 0.0);
        for (std::size_t k = steps.size(); k-- > 0;)
            m_laterLeast[k] = std::max(m_laterLeast[k + 1], m_aloneLeast[k]);
        m_products.assign(std::size_t{1} << steps.size(), Chain{});
        m_nominal.assign(m_products.size(), 0.0);
        m_picked.assign(steps.size(), 0);
    }

    std::vector<std::size_t> Run() {
        Descend(0, 0.0);
        return m_best;
    }
    const std::vector<StageParts>& Choices(std::size_t stage) const { return m_choices[stage]; }

private:
    void Descend(std::size_t stage, double worst) {
        if (stage == m_steps.size()) {
            m_bestWorst = worst;
            m_best = m_picked;
            return;
        }
        const std::size_t known = std::size_t{1} << stage;
        for (std::size_t choice = 0; choice < m_chains[stage].size(); ++choice) {
            // The states that switch this stage in, after any of the earlier ones.
            double deeper = worst;
            for (std::size_t mask = 0; mask < known && deeper < m_bestWorst; ++mask) {
                const std::size_t state = mask | known;
                m_products[state] = m_products[mask] * m_chains[stage][choice];
                m_nominal[state] = m_nominal[mask] + m_steps[stage];
                deeper = std::max(deeper, std::abs(InsertionLoss(m_products[state], m_z0) - m_nominal[state]));
            }
            if (std::max(deeper, m_laterLeast[stage + 1]) >= m_bestWorst)
                continue;
            m_picked[stage] = choice;
            Descend(stage + 1, deeper);
        }
    }

    std::span<const double> m_steps;
    double m_z0;
    std::vector<std::vector<StageParts>> m_choices;
    std::vector<std::vector<Chain>> m_chains;
    std::vector<double> m_aloneLeast, m_laterLeast;
    std::vector<Chain> m_products;  // by state; state 0 is the through
    std::vector<double> m_nominal;
    std::vector<std::size_t> m_picked, m_best;
    double m_bestWorst = std::numeric_limits<double>::infinity();
};

}  // namespace

StageParts ExactStage(double A_dB, StageTopology topology, double Z0) {
    if (topology == StageTopology::Pi) {
        const PadResistors pi = DesignPad(A_dB, Z0);
        return {pi.R1, pi.R2};
    }
    // With k = 10^(A/20): each arm Z0 (k - 1) / (k + 1) and the shunt
    // 2 Z0 k / (k^2 - 1), through expm1 so that small steps lose nothing.
    const double km1 = std::expm1(A_dB * std::numbers::ln10 / 20.0);
    const double k2m1 = km1 * (km1 + 2.0);
    return {Z0 * km1 / (km1 + 2.0), 2.0 * Z0 * (km1 + 1.0) / k2m1};
}

std::vector<StageParts> StageChoices(double A_dB, StageTopology topology, const ESeries& series, double Z0) {
    const StageParts exact = ExactStage(A_dB, topology, Z0);
    std::vector<std::pair<double, StageParts>> scored;
    for (double series_ohm : ValuesAround(series, exact.series))
        for (double shunt_ohm : ValuesAround(series, exact.shunt)) {
            const StageParts parts{series_ohm, shunt_ohm};
            scored.emplace_back(std::abs(InsertionLoss(StageChain(parts, topology), Z0) - A_dB), parts);
        }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<StageParts> choices;
    for (const auto& entry : scored)
        choices.push_back(entry.second);
    return choices;
}

std::vector<StepState> StepStates(std::span<const StageParts> stages, std::span<const double> steps_dB,
                                  StageTopology topology, double Z0) {
    std::vector<StepState> states;
    for (unsigned mask = 0; mask < (1U << stages.size()); ++mask) {
        Chain product;
        double nominal = 0.0;
        for (std::size_t i = 0; i < stages.size(); ++i)
            if ((mask >> i) & 1U) {
                product = product * StageChain(stages[i], topology);
                nominal += steps_dB[i];
            }
        const Measures m = Measure(product, Z0);
        states.push_back(
            {mask, nominal, m.insertionLoss_dB, m.insertionLoss_dB - nominal, m.returnLossIn_dB, m.returnLossOut_dB});
    }
    return states;
}

StepDesign DesignSteps(std::span<const double> steps_dB, StageTopology topology, const ESeries& series, double Z0) {
    Search search(steps_dB, topology, series, Z0);
    const std::vector<std::size_t> best = search.Run();
    StepDesign design;
    for (std::size_t i = 0; i < best.size(); ++i)
        design.stages.push_back(search.Choices(i)[best[i]]);
    design.states = StepStates(design.stages, steps_dB, topology, Z0);
    design.worstError_dB = 0.0;
    for (const StepState& state : design.states)
        design.worstError_dB = std::max(design.worstError_dB, std::abs(state.error_dB));
    return design;
}
