// SPDX-License-Identifier: MIT
// The report of brenloc-pad steps: the parts of each stage and the error
// and return losses of every state of the switched cascade.
#ifndef BRENLOC_ENGINE_STEPSREPORT_H
#define BRENLOC_ENGINE_STEPSREPORT_H

#include "PadRequest.h"
#include "Report.h"

#include <string>

// States --summary lists: the worst by |error|.
inline constexpr std::size_t kSummaryStates = 10;

struct StepsOutcome {
    Report report;
    std::string error;  // a stage no standard value reaches
};
StepsOutcome StepsReport(const PadOptions& options);

#endif
