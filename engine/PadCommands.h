// SPDX-License-Identifier: MIT
// The three commands of brenloc-pad, each turning checked options into a
// report.
#ifndef BRENLOC_ENGINE_PADCOMMANDS_H
#define BRENLOC_ENGINE_PADCOMMANDS_H

#include "PadRequest.h"
#include "Report.h"

#include <string>

Report DesignReport(const PadOptions& options);
Report AnalyseReport(const PadOptions& options);
Report TableReport(const PadOptions& options);

// Writes the files the options ask for (a Touchstone file) of the report's
// pad, so that a run designs once whatever it writes; the error, empty when
// there is none.
std::string WriteRequestedFiles(const PadOptions& options, const Report& report);

#endif
