// SPDX-License-Identifier: MIT
// A pad's response over the sweep asked for, with the parasitics asked
// for: its loss and the return loss at each end of it, and the reflections
// themselves for a Smith chart.
#ifndef BRENLOC_ENGINE_SWEPTRESPONSE_H
#define BRENLOC_ENGINE_SWEPTRESPONSE_H

#include "AnalysisRequest.h"
#include "Network.h"

#include <vector>

struct SweptResponse {
    std::vector<double> frequencies_Hz;
    std::vector<double> loss_dB;  // from the input to the (first) output
    std::vector<double> returnIn_dB, returnOut_dB;
    // S11 and S22, each referenced to its own port's impedance.
    std::vector<Complex> s11, s22;
};

SweptResponse ResponseOf(const Network& pad, const AnalysisOptions& o);

#endif
