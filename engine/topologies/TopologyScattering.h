// SPDX-License-Identifier: MIT
// S11, S21 and S22 of a pad of any topology from its two-port chain matrix,
// in plain double arithmetic: some fifty times faster than the nodal solve,
// for the search's many bounds. The figures a report shows come from the
// nodal solve.
#ifndef BRENLOC_ENGINE_TOPOLOGYSCATTERING_H
#define BRENLOC_ENGINE_TOPOLOGYSCATTERING_H

#include "Topology.h"

// The resistors by position (PositionNames order); the design gives the
// line of a quarter-wave pad.
PadScattering ScatteringOf(const PadSpec& spec, const PadParts& design, const std::vector<double>& resistors);

#endif
