// SPDX-License-Identifier: MIT
#include "ReportWriters.h"

void Render(const Report& report, Format format, Output& out) {
    switch (format) {
        case Format::Json: WriteJson(report, out); return;
        case Format::Csv: WriteCsv(report, out); return;
        case Format::Aligned: break;
    }
    WriteAligned(report, out);
}
