// SPDX-License-Identifier: MIT
#include "Parasitics.h"

#include "ValueReader.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

struct SizeModel {
    std::string_view size;
    ParasiticModel model;
};

// Estimates of mounted thin-film chip resistors, not measurements. The
// lumped models Vishay's technical note 60107 ("Frequency Response of Thin
// Film Chip Resistors") fits to bare 0402 and 0603 parts give a few
// hundredths of a picofarad and a fraction of a nanohenry; these are raised
// for the mounting pads, and 0805 and 1206 are scaled from 0603 by the
// case's length (inductance) and area (capacitance), both of which that
// note finds the parasitics to grow with. L=...,C=... takes measured ones.
constexpr std::array<SizeModel, 4> kSizes{{
    {"0402", {0.4e-9, 0.05e-12}},
    {"0603", {0.6e-9, 0.07e-12}},
    {"0805", {0.75e-9, 0.13e-12}},
    {"1206", {1.2e-9, 0.28e-12}},
}};

// An inductance or a capacitance: none or any finite amount.
constexpr NumberRange kParasiticRange{0.0, std::numeric_limits<double>::max(), true, {"", RangeUnit::Prefixes::None}};

}  // namespace

std::optional<ParasiticModel> ParasiticsOfSize(std::string_view size) {
    for (const SizeModel& entry : kSizes)
        if (entry.size == size)
            return entry.model;
    return std::nullopt;
}

ParsedParasitics ParseParasitics(std::string_view text) {
    if (const auto sized = ParasiticsOfSize(text))
        return {*sized, {}};
    const std::string bad = "is neither 0402, 0603, 0805, 1206 nor L=<H>,C=<F>";
    ParasiticModel model;
    bool seenL = false, seenC = false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        if (item.size() < 3 || item[1] != '=')
            return {{}, bad};
        const ValueRead value = ReadValue(item.substr(2), ValueKind::Number, kParasiticRange);
        if (!value.problem.empty())
            return {{}, bad};
        if ((item[0] == 'L' || item[0] == 'l') && !seenL) {
            model.inductance_H = value.value;
            seenL = true;
        } else if ((item[0] == 'C' || item[0] == 'c') && !seenC) {
            model.capacitance_F = value.value;
            seenC = true;
        } else {
            return {{}, bad};
        }
    }
    return {model, {}};
}

Network WithParasitics(const Network& network, const ParasiticModel& model) {
    Network result;
    result.nodeCount = network.nodeCount;
    result.ports = network.ports;
    for (const Element& element : network.elements) {
        if (element.kind != Element::Kind::Resistor) {
            result.elements.push_back(element);
            continue;
        }
        Element resistor = element;
        if (model.inductance_H > 0.0) {
            const int inner = result.nodeCount++;
            resistor.to = inner;
            result.elements.push_back(resistor);
            result.elements.push_back(
                {Element::Kind::Inductor, "L_" + element.name, inner, element.to, model.inductance_H});
        } else {
            result.elements.push_back(resistor);
        }
        if (model.capacitance_F > 0.0)
            result.elements.push_back(
                {Element::Kind::Capacitor, "C_" + element.name, element.from, element.to, model.capacitance_F});
    }
    return result;
}
