// SPDX-License-Identifier: MIT
#include "Tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The S-parameters the figures are made of, at DC: S21 and each S_ii.
struct Scattering {
    double transmission;
    std::vector<double> reflections;
};

std::vector<std::size_t> ResistorIndices(const Network& network) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < network.elements.size(); ++i) {
        if (network.elements[i].kind != Element::Kind::Resistor)
            throw std::invalid_argument("tolerances are analysed for networks of resistors only");
        indices.push_back(i);
    }
    if (network.ports.size() < 2)
        throw std::invalid_argument("tolerances need a network of two ports or more");
    return indices;
}

Scattering DirectCurrentScattering(const Network& network) {
    const std::vector<std::vector<Complex>> s = ScatteringMatrix(network, 0.0);
    Scattering result{s[1][0].real(), {}};
    for (std::size_t i = 0; i < s.size(); ++i)
        result.reflections.push_back(s[i][i].real());
    return result;
}

double Loss_dB(double magnitude) { return -20.0 * std::log10(magnitude); }

// The range of |x| over an interval of x, as losses: the greatest |x| gives
// the least loss.
FigureRange LossRange(double lowest, double highest) {
    const double largest = std::max(std::abs(lowest), std::abs(highest));
    const double smallest = lowest <= 0.0 && highest >= 0.0 ? 0.0 : std::min(std::abs(lowest), std::abs(highest));
    return {Loss_dB(largest), Loss_dB(smallest)};
}

// xoshiro256** seeded through splitmix64: a generator of its own, so that a
// seed means the same numbers with every standard library.
class Generator {
public:
    explicit Generator(std::uint64_t seed) {
        for (std::uint64_t& word : m_state) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
    // Uniform in [0, 1), 53 random bits.
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Standard normal, by Box and Muller.
    double Normal() {
        const double radius = std::sqrt(-2.0 * std::log(1.0 - Uniform()));
        return radius * std::cos(2.0 * std::numbers::pi * Uniform());
    }
    // Standard normal cut at +-limit: the draws beyond it are drawn again.
    double TruncatedNormal(double limit) {
        for (;;) {
            if (const double x = Normal(); std::fabs(x) <= limit)
                return x;
        }
    }

private:
    static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = Rotate(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = Rotate(m_state[3], 45);
        return result;
    }
    std::uint64_t m_state[4];
};

Percentiles PercentilesOf(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double p) {
        const double position = p * static_cast<double>(values.size() - 1);
        const std::size_t below = static_cast<std::size_t>(position);
        if (below + 1 >= values.size())
            return values.back();
        const double fraction = position - static_cast<double>(below);
        // Equal neighbours, infinite ones (perfect matches) among them, need no interpolation.
        if (fraction == 0.0 || values[below] == values[below + 1])
            return values[below];
        return values[below] + fraction * (values[below + 1] - values[below]);
    };
    return {at(0.01), at(0.50), at(0.99)};
}

}  // namespace

ToleranceRanges WorstCase(const Network& network, double tolerance) {
    const std::vector<std::size_t> resistors = ResistorIndices(network);
    if (resistors.size() > static_cast<std::size_t>(kMaxToleranceResistors))
        throw std::invalid_argument("too many resistors for a worst-case analysis");
    const std::size_t ports = network.ports.size();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> lowest(ports + 1, kInf), highest(ports + 1, -kInf);  // S21, then each S_ii

    Network corner = network;
    for (unsigned long mask = 0; mask < (1UL << resistors.size()); ++mask) {
        for (std::size_t k = 0; k < resistors.size(); ++k) {
            const double value = network.elements[resistors[k]].value;
            corner.elements[resistors[k]].value = value * ((mask >> k) & 1 ? 1.0 + tolerance : 1.0 - tolerance);
        }
        const Scattering s = DirectCurrentScattering(corner);
        lowest[0] = std::min(lowest[0], s.transmission);
        highest[0] = std::max(highest[0], s.transmission);
        for (std::size_t i = 0; i < ports; ++i) {
            lowest[i + 1] = std::min(lowest[i + 1], s.reflections[i]);
            highest[i + 1] = std::max(highest[i + 1], s.reflections[i]);
        }
    }
    ToleranceRanges ranges{LossRange(lowest[0], highest[0]), {}};
    for (std::size_t i = 0; i < ports; ++i)
        ranges.returnLoss_dB.push_back(LossRange(lowest[i + 1], highest[i + 1]));
    return ranges;
}

SpreadFigures MonteCarlo(const Network& network, double tolerance, Distribution distribution, long samples,
                         std::uint64_t seed) {
    const std::vector<std::size_t> resistors = ResistorIndices(network);
    if (samples < 1)
        throw std::invalid_argument("a Monte Carlo run needs at least one sample");
    const std::size_t ports = network.ports.size();
    Generator generator(seed);
    std::vector<std::vector<double>> figures(ports + 1);  // insertion loss, then each return loss
    for (std::vector<double>& figure : figures)
        figure.reserve(static_cast<std::size_t>(samples));
    Network sample = network;
    for (long n = 0; n < samples; ++n) {
        for (std::size_t index : resistors) {
            // A part sold within a tolerance lies within it, however its
            // values spread: the normal spread is cut at three sigma.
            const double deviation = distribution == Distribution::Uniform
                                         ? tolerance * (2.0 * generator.Uniform() - 1.0)
                                         : tolerance / 3.0 * generator.TruncatedNormal(3.0);
            sample.elements[index].value = network.elements[index].value * (1.0 + deviation);
        }
        const Scattering s = DirectCurrentScattering(sample);
        figures[0].push_back(Loss_dB(std::abs(s.transmission)));
        for (std::size_t i = 0; i < ports; ++i)
            figures[i + 1].push_back(Loss_dB(std::abs(s.reflections[i])));
    }
    SpreadFigures spread{PercentilesOf(figures[0]), {}};
    for (std::size_t i = 0; i < ports; ++i)
        spread.returnLoss_dB.push_back(PercentilesOf(figures[i + 1]));
    return spread;
}

double SeriesTolerance(const ESeries& series) {
    static constexpr std::pair<std::string_view, double> kTolerances[] = {
        {"E3", 0.20}, {"E6", 0.20}, {"E12", 0.10}, {"E24", 0.05}, {"E48", 0.02}, {"E96", 0.01}, {"E192", 0.005}};
    for (const auto& [name, tolerance] : kTolerances)
        if (name == series.name)
            return tolerance;
    throw std::invalid_argument("no tolerance for series " + std::string(series.name));
}

Network WithResistorPair(const Network& network, std::size_t index, double first, double second, bool parallel) {
    Network result = network;
    Element& one = result.elements.at(index);
    if (one.kind != Element::Kind::Resistor)
        throw std::invalid_argument(one.name + " is not a resistor");
    Element other = one;
    one.name += "a";
    other.name += "b";
    one.value = first;
    other.value = second;
    if (!parallel) {
        other.from = result.nodeCount++;
        other.to = one.to;
        one.to = other.from;
    }
    result.elements.push_back(other);
    return result;
}
