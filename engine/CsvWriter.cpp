// SPDX-License-Identifier: MIT
// CSV with a header line; every row starts with the summary's fields, so
// that rows of several runs can be put together.
#include "ReportWriters.h"

#include <cmath>

namespace {

std::string Cell(const Field& f) {
    switch (f.kind) {
        case Field::Kind::Number: return std::isfinite(f.number) ? ShortestText(f.number) : RoundedText(f.number, 1);
        case Field::Kind::Integer: return std::to_string(static_cast<long>(f.number));
        case Field::Kind::Flag: return f.flag ? "true" : "false";
        case Field::Kind::Absent: return {};
        case Field::Kind::Text: break;
    }
    if (f.text.find_first_of(",\"\r\n") == std::string::npos)
        return f.text;
    std::string out = "\"";
    for (char c : f.text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void Append(std::string& line, const Record& record, bool header) {
    for (const Field& f : record) {
        line += (line.empty() ? "" : ",") + (header ? f.key : Cell(f));
        if (f.markable)
            line += "," + (header ? f.key + "_over_rating" : std::string(f.marked ? "true" : "false"));
    }
}

std::string Line(const Record& summary, const Record* row, bool header) {
    std::string line;
    Append(line, summary, header);
    if (row != nullptr)
        Append(line, *row, header);
    return line + "\n";
}

}  // namespace

void WriteCsv(const Report& report, Output& out) {
    if (report.rowsKey.empty()) {
        out.Write(Line(report.summary, nullptr, true) + Line(report.summary, nullptr, false));
        return;
    }
    bool headerWritten = false;
    const auto write = [&](const Record& row) {
        if (!headerWritten)
            out.Write(Line(report.summary, &row, true));
        headerWritten = true;
        out.Write(Line(report.summary, &row, false));
    };
    if (report.exact)
        write(*report.exact);
    report.rows(write);
}
