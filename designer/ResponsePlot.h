// SPDX-License-Identifier: MIT
// The response of the chosen set drawn two ways: |S21| and the return
// losses in dB against frequency, and S11 and S22 on a Smith chart; each
// with the exact design's, a pinned set's dimmed, and a marker.
#ifndef BRENLOC_DESIGNER_RESPONSEPLOT_H
#define BRENLOC_DESIGNER_RESPONSEPLOT_H

#include "Framework.h"
#include "SweptResponse.h"

#include <optional>
#include <string>
#include <utility>

struct PlotContent {
    const SweptResponse* set = nullptr;
    const SweptResponse* exact = nullptr;
    const SweptResponse* pinned = nullptr;
    bool logarithmic = false;
    // The loss's worst case over the tolerance at DC, low and high.
    std::optional<std::pair<double, double>> band;
    int marker = -1;  // index into the sweep; -1 for none
};

// Where a response plot put its axes, for the mouse to find a frequency on.
struct PlotFrame {
    CRect area;
    double fLow = 0, fHigh = 1;
    bool logarithmic = false;
};

PlotFrame DrawResponse(CDC& dc, const CRect& rc, const PlotContent& plot);
void DrawSmithChart(CDC& dc, const CRect& rc, const PlotContent& plot);

// The sweep point under x in the plot's axes; -1 outside them.
int MarkerAt(const PlotFrame& frame, const SweptResponse& response, int x);
// The sweep point nearest the frequency.
int MarkerNear(const SweptResponse& response, double frequency_Hz);
// Every curve's value at the marker, as a line of text.
std::string MarkerText(const PlotContent& plot);

#endif
