// SPDX-License-Identifier: MIT
#include "TopologyScattering.h"

#include "TopologyUnits.h"

PadScattering ScatteringOf(const PadSpec& spec, const PadParts& design, const std::vector<double>& resistors) {
    return UnitOf(spec.topology).scattering(spec, design, resistors);
}
