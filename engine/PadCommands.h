// SPDX-License-Identifier: MIT
// The three commands of brenloc-pad, each turning checked options into a
// report of the pad asked for, whatever its topology (TopologyCommands.cpp),
// and what the command line asks of the pad before and after.
#ifndef BRENLOC_ENGINE_PADCOMMANDS_H
#define BRENLOC_ENGINE_PADCOMMANDS_H

#include "PadRequest.h"
#include "Report.h"

#include <string>
#include <vector>

Report DesignReport(const PadOptions& options);
Report AnalyseReport(const PadOptions& options);
Report TableReport(const PadOptions& options);

// The operands analyse takes for the pad asked for, in order: one a
// position (the symmetric Pi's R1 and R2, R2 for both shunts), then a
// quarter-wave pad's line impedance ZL.
std::vector<std::string> AnalysedOperands(const PadOptions& options);
// Why the tolerance options asked for cannot be met for the pad; empty when
// they can, or none are asked for.
std::string ToleranceProblem(const PadOptions& options);

// Writes the files the options ask for (a Touchstone file) of the report's
// pad, so that a run designs once whatever it writes; the error, empty when
// there is none.
std::string WriteRequestedFiles(const PadOptions& options, const Report& report);

#endif
