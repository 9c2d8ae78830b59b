// SPDX-License-Identifier: MIT
#include "Quantities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A value as a range shows it: a mantissa from 1 to below 1000 and the
// prefix of its power of a thousand, when the unit takes prefixes.
struct ScaledValue {
    std::string number;
    std::string prefix;
};

ScaledValue Scaled(double value, RangeUnit::Prefixes prefixes, int digits = 15) {
    static constexpr std::string_view kWords[] = {"femto", "pico", "nano", "micro", "milli", "",
                                                  "kilo",  "mega", "giga", "tera",  "peta"};
    static constexpr std::string_view kSymbols[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P"};
    constexpr int kLowest = -5;  // the power of a thousand of the first prefix
    int power = 0;
    if (prefixes != RangeUnit::Prefixes::None && value != 0.0 && std::isfinite(value))
        power = std::clamp(static_cast<int>(std::floor(std::log10(std::abs(value)) / 3.0 + 1e-9)), kLowest, 5);
    char number[32];
    std::snprintf(number, sizeof number, "%.*g", digits, value / std::pow(1000.0, power));
    const auto& names = prefixes == RangeUnit::Prefixes::Symbols ? kSymbols : kWords;
    return {number, prefixes == RangeUnit::Prefixes::None ? "" : std::string(names[power - kLowest])};
}

}  // namespace

std::string RangeText(const NumberRange& range) {
    const ScaledValue low = Scaled(range.low, range.unit.prefixes);
    const ScaledValue high = Scaled(range.high, range.unit.prefixes);
    const std::string unit = std::string(range.unit.name);
    // A low end it starts from takes the unit only when its prefix is not the
    // high end's; one it lies above stays bare.
    const bool lowUnit = range.lowIncluded && low.prefix != high.prefix;
    const std::string lowText = low.number + (lowUnit ? " " + low.prefix + unit : "");
    const std::string highText = high.number + " " + high.prefix + unit;
    return range.lowIncluded ? lowText + " to " + highText : "above " + lowText + " and up to " + highText;
}

std::string QuantityText(double value, const RangeUnit& unit, int digits) {
    const ScaledValue scaled = Scaled(value, unit.prefixes, digits);
    return scaled.number + " " + scaled.prefix + std::string(unit.name);
}
