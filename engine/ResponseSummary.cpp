// SPDX-License-Identifier: MIT
#include "ResponseSummary.h"

#include "Quantities.h"
#include "ValueReader.h"

#include <algorithm>
#include <cmath>
#include <string>

std::vector<double> SweepFrequencies(const AnalysisOptions& o) {
    return FrequencySweep(o.freqStart_Hz.value_or(kDefaultFreqStart_Hz), o.freqStop_Hz.value_or(kDefaultFreqStop_Hz),
                          o.freqPoints, o.logarithmic ? SweepSpacing::Logarithmic : SweepSpacing::Linear);
}

namespace {

// The least of a figure over the sweep and the first frequency it falls at.
struct Worst {
    double dB = INFINITY;
    double at_Hz = 0.0;

    void Offer(double value, double frequency) {
        if (value < dB)
            dB = value, at_Hz = frequency;
    }
};

// A note in lines of at most 100 columns, broken between words, the
// aligned table's width.
void AddNote(Report& report, const std::string& note) {
    constexpr std::size_t kColumns = 100;
    std::string line;
    for (std::size_t at = 0; at < note.size();) {
        const std::size_t end = std::min(note.find(' ', at), note.size());
        const std::string word = note.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > kColumns) {
            report.notes.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    if (!line.empty())
        report.notes.push_back(line);
}

}  // namespace

void AddResponseSummary(Report& report, const AnalysisOptions& o) {
    if (!report.pad || !(o.freqStart_Hz || o.parasitics))
        return;
    const Network network = o.parasitics ? WithParasitics(report.pad->network, *o.parasitics) : report.pad->network;
    const std::vector<double> frequencies = SweepFrequencies(o);
    double lossLow = INFINITY, lossHigh = -INFINITY;
    Worst in, out;
    for (double frequency : frequencies) {
        const std::vector<std::vector<double>> loss = ScatteringLoss_dB(network, frequency);
        lossLow = std::min(lossLow, loss[1][0]);
        lossHigh = std::max(lossHigh, loss[1][0]);
        in.Offer(loss[0][0], frequency);
        for (std::size_t port = 1; port < loss.size(); ++port)
            out.Offer(loss[port][port], frequency);
    }
    Record& s = report.summary;
    s.push_back(IntegerField("sweep_points", static_cast<long>(frequencies.size())));
    s.push_back(NumberField("sweep_loss_min_dB", lossLow));
    s.push_back(NumberField("sweep_loss_max_dB", lossHigh));
    s.push_back(NumberField("sweep_loss_deviation_dB", lossHigh - lossLow, 4));
    s.push_back(NumberField("sweep_worst_return_loss_in_dB", in.dB, 4));
    s.push_back(NumberField("sweep_worst_return_loss_in_Hz", in.at_Hz));
    s.push_back(NumberField("sweep_worst_return_loss_out_dB", out.dB, 4));
    s.push_back(NumberField("sweep_worst_return_loss_out_Hz", out.at_Hz));
    std::string of = report.pad->description;
    if (o.parasitics)
        of += ", each resistor with " + QuantityText(o.parasitics->inductance_H, {"H", RangeUnit::Prefixes::Symbols}) +
              " in series and " + QuantityText(o.parasitics->capacitance_F, {"F", RangeUnit::Prefixes::Symbols}) +
              " across";
    AddNote(report, "sweep_ figures: " + of + ", from " + QuantityText(frequencies.front(), kHertz) + " to " +
                        QuantityText(frequencies.back(), kHertz) + ".");
}
