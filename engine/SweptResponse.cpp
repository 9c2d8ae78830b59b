// SPDX-License-Identifier: MIT
#include "SweptResponse.h"

#include "AnalysisFields.h"
#include "Quantities.h"
#include "Report.h"

#include <algorithm>

SweptResponse ResponseOf(const Network& pad, const AnalysisOptions& o) {
    const Network network = o.parasitics ? WithParasitics(pad, *o.parasitics) : pad;
    SweptResponse r;
    r.frequencies_Hz = SweptFrequencies(o);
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

std::string ResponseSummary(const SweptResponse& r) {
    if (r.frequencies_Hz.empty())
        return {};
    const auto [low, high] = std::minmax_element(r.loss_dB.begin(), r.loss_dB.end());
    const auto worstIn = std::min_element(r.returnIn_dB.begin(), r.returnIn_dB.end());
    const auto worstOut = std::min_element(r.returnOut_dB.begin(), r.returnOut_dB.end());
    const bool atInput = *worstIn <= *worstOut;
    const auto at = atInput ? worstIn - r.returnIn_dB.begin() : worstOut - r.returnOut_dB.begin();
    return "From " + QuantityText(r.frequencies_Hz.front(), kHertz, 6) + " to " +
           QuantityText(r.frequencies_Hz.back(), kHertz, 6) + ": loss " + RoundedText(*low, 5) + " to " +
           RoundedText(*high, 5) + " dB, " + RoundedText(*high - *low, 3) + " dB of deviation; worst return loss " +
           RoundedText(atInput ? *worstIn : *worstOut, 4) + " dB at the " + (atInput ? "input" : "output") + ", " +
           QuantityText(r.frequencies_Hz[static_cast<std::size_t>(at)], kHertz, 6) + ".";
}
