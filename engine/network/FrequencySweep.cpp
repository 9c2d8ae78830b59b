// SPDX-License-Identifier: MIT
#include "FrequencySweep.h"

#include <cmath>

std::vector<double> FrequencySweep(double start_Hz, double stop_Hz, int points, SweepSpacing spacing) {
    std::vector<double> frequencies;
    frequencies.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        // Each point from its index, so that no rounding accumulates and
        // the last point is STOP exactly.
        const double t = points == 1 ? 0.0 : static_cast<double>(i) / (points - 1);
        if (i == points - 1 && points > 1)
            frequencies.push_back(stop_Hz);
        else if (spacing == SweepSpacing::Linear)
            frequencies.push_back(start_Hz + t * (stop_Hz - start_Hz));
        else
            frequencies.push_back(start_Hz * std::pow(stop_Hz / start_Hz, t));
    }
    return frequencies;
}
