// SPDX-License-Identifier: MIT
// The quantities a pad is asked for in: their units, how a value and a
// range of them read, and the ranges within which every figure stays finite.
#ifndef BRENLOC_ENGINE_QUANTITIES_H
#define BRENLOC_ENGINE_QUANTITIES_H

#include <string>
#include <string_view>

// The unit a range is written in, and how its prefixes read: as words
// (milliohm, megawatt), as symbols (PHz), or not at all (dB).
struct RangeUnit {
    std::string_view name;
    enum class Prefixes { None, Words, Symbols } prefixes;
};

// What a number may be: the range, its unit, and whether the low end itself
// is allowed.
struct NumberRange {
    double low;
    double high;
    bool lowIncluded;
    RangeUnit unit;
};

// The range as messages and the help write it: "1 milliohm to 1 gigaohm",
// "above 0 and up to 3000 dB".
std::string RangeText(const NumberRange& range);
// One value with its prefix and unit, to `digits` significant digits:
// "1 GHz", "2.65635 nH".
std::string QuantityText(double value, const RangeUnit& unit, int digits = 15);

inline constexpr RangeUnit kDecibels{"dB", RangeUnit::Prefixes::None};
inline constexpr RangeUnit kOhms{"ohm", RangeUnit::Prefixes::Words};
inline constexpr RangeUnit kHertz{"Hz", RangeUnit::Prefixes::Symbols};

// Every figure stays finite within these.
inline constexpr NumberRange kAttenuationRange{0.0, 3000.0, false, kDecibels};
inline constexpr NumberRange kZ0Range{1e-3, 1e9, true, kOhms};
inline constexpr NumberRange kResistorRange{1e-3, 1e12, true, kOhms};
inline constexpr NumberRange kPowerRange{-200.0, 200.0, true, {"dBm", RangeUnit::Prefixes::None}};
inline constexpr NumberRange kRatingRange{0.0, 1e6, false, {"watt", RangeUnit::Prefixes::Words}};
inline constexpr NumberRange kStepRange{0.0, 3000.0, false, kDecibels};
inline constexpr NumberRange kFrequencyRange{0.0, 1e15, false, kHertz};

#endif
