// SPDX-License-Identifier: MIT
// The three ways a report is written, each streaming its rows.
#ifndef BRENLOC_PAD_REPORTWRITERS_H
#define BRENLOC_PAD_REPORTWRITERS_H

#include "Report.h"

void WriteJson(const Report& report, Output& out);
void WriteCsv(const Report& report, Output& out);
void WriteAligned(const Report& report, Output& out);

#endif
