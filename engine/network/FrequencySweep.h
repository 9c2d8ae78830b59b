// SPDX-License-Identifier: MIT
// The frequencies a sweep visits: START to STOP in POINTS steps, evenly or
// with an even ratio between neighbours.
#ifndef BRENLOC_ENGINE_FREQUENCYSWEEP_H
#define BRENLOC_ENGINE_FREQUENCYSWEEP_H

#include <vector>

enum class SweepSpacing { Linear, Logarithmic };

// Both ends included; one point gives START alone. The caller checks that
// 0 <= start <= stop (start > 0 when logarithmic) and points >= 1.
std::vector<double> FrequencySweep(double start_Hz, double stop_Hz, int points, SweepSpacing spacing);

#endif
