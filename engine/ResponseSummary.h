// SPDX-License-Identifier: MIT
// What the pad of a Touchstone file does over its frequencies, said in the
// report itself: the range of its loss and the worst return loss at each
// side, with where it falls.
#ifndef BRENLOC_ENGINE_RESPONSESUMMARY_H
#define BRENLOC_ENGINE_RESPONSESUMMARY_H

#include "AnalysisRequest.h"
#include "Report.h"

#include <vector>

// The frequencies of the file: --sweep's, or the default sweep.
std::vector<double> SweepFrequencies(const AnalysisOptions& o);

// With --sweep or --parasitic, the summary of the report's pad over the
// sweep (with the parasitics asked for): sweep_points, sweep_loss_min_dB,
// sweep_loss_max_dB, sweep_loss_deviation_dB (their difference), and the
// worst return loss at the input and at any output with its frequency; a
// note says which pad they are of. A report without a pad is left as it is.
void AddResponseSummary(Report& report, const AnalysisOptions& o);

#endif
