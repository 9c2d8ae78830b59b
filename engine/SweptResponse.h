// SPDX-License-Identifier: MIT
// A pad's response over the sweep asked for, with the parasitics asked
// for: its loss and the return loss at each end of it, the reflections
// themselves for a Smith chart, and the one line that sums it up.
#ifndef BRENLOC_ENGINE_SWEPTRESPONSE_H
#define BRENLOC_ENGINE_SWEPTRESPONSE_H

#include "AnalysisRequest.h"
#include "Network.h"

#include <string>
#include <vector>

struct SweptResponse {
    std::vector<double> frequencies_Hz;
    std::vector<double> loss_dB;  // from the input to the (first) output
    std::vector<double> returnIn_dB, returnOut_dB;
    // S11 and S22, each referenced to its own port's impedance.
    std::vector<Complex> s11, s22;
};

SweptResponse ResponseOf(const Network& pad, const AnalysisOptions& o);

// The range, the loss's lowest and highest and their difference, and the
// worst return loss with its port and frequency.
std::string ResponseSummary(const SweptResponse& response);

#endif
