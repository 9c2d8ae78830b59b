// SPDX-License-Identifier: MIT
// The three ways a report is written, each streaming its rows, and the
// one a format asks for.
#ifndef BRENLOC_ENGINE_REPORTWRITERS_H
#define BRENLOC_ENGINE_REPORTWRITERS_H

#include "PadRequest.h"
#include "Report.h"

void WriteJson(const Report& report, Output& out);
void WriteCsv(const Report& report, Output& out);
void WriteAligned(const Report& report, Output& out);
void Render(const Report& report, Format format, Output& out);
// A field as the aligned table shows it, with its mark.
std::string CellText(const Field& field);

#endif
