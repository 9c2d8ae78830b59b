// SPDX-License-Identifier: MIT
// What --power and --rating add to every report: their values in the
// summary, the power block's title and the note on marked dissipations.
#ifndef BRENLOC_ENGINE_POWERSUMMARY_H
#define BRENLOC_ENGINE_POWERSUMMARY_H

#include "PadRequest.h"
#include "Report.h"

void AppendPowerSummary(Record& summary, const PadOptions& o);
void AddPowerNotes(Report& report, const PadOptions& o);

#endif
