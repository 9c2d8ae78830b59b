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
// position, then a quarter-wave pad's line impedance ZL. An unbalanced pad
// of a topology with a symmetric form takes that form's values (the Pi's R1
// and R2, R2 for both shunts) or every position's, whatever the impedances:
// then there are two lists, the symmetric form's first.
std::vector<std::vector<std::string>> AnalysedOperandForms(const PadOptions& options);
// The options analyse the pad in the form of that index, whose values
// options.operands holds: a symmetric form's values between impedances it
// does not fit become every position's.
void TakeAnalysedForm(PadOptions& options, std::size_t form);
// Why the tolerance options asked for cannot be met for the pad; empty when
// they can, or none are asked for.
std::string ToleranceProblem(const PadOptions& options);

// Writes the files the options ask for (a Touchstone file) of the report's
// pad, so that a run designs once whatever it writes; the error, empty when
// there is none.
std::string WriteRequestedFiles(const PadOptions& options, const Report& report);

#endif
