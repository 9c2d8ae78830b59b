// SPDX-License-Identifier: MIT
// The quantities a pad is asked for in: their units and the ranges within
// which every figure stays finite. How a value and a range of them read is
// the value reader's.
#ifndef BRENLOC_ENGINE_QUANTITIES_H
#define BRENLOC_ENGINE_QUANTITIES_H

#include "ValueReader.h"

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
