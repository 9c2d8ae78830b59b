// SPDX-License-Identifier: MIT
// The frequencies a sweep visits: START to STOP in POINTS steps, evenly or
// with an even ratio between neighbours.
#ifndef BRENLOC_ENGINE_FREQUENCYSWEEP_H
#define BRENLOC_ENGINE_FREQUENCYSWEEP_H

#include <vector>

enum class SweepSpacing { Linear, Logarithmic };

// Both ends included; one point gives START alone. The caller checks that
// 0 <= start <= stop (start > 0 when logarithmic) and points >= 1. A point
// that lies on a decimal is that decimal's double: a linear step of
// 29.995 MHz from 1 MHz gives 210965000, not 210965000.00000003, and a
// logarithmic sweep over decades gives the powers of ten.
std::vector<double> FrequencySweep(double start_Hz, double stop_Hz, int points, SweepSpacing spacing);

#endif
