// SPDX-License-Identifier: MIT
#include "SweptResponse.h"

#include "ResponseSummary.h"

SweptResponse ResponseOf(const Network& pad, const AnalysisOptions& o) {
    const Network network = o.parasitics ? WithParasitics(pad, *o.parasitics) : pad;
    SweptResponse r;
    r.frequencies_Hz = SweepFrequencies(o);
    for (const double f : r.frequencies_Hz) {
        const std::vector<std::vector<double>> loss = ScatteringLoss_dB(network, f);
        const std::vector<std::vector<Complex>> s = ScatteringMatrix(network, f);
        r.loss_dB.push_back(loss[1][0]);
        r.returnIn_dB.push_back(loss[0][0]);
        r.returnOut_dB.push_back(loss[1][1]);
        r.s11.push_back(s[0][0]);
        r.s22.push_back(s[1][1]);
    }
    return r;
}
