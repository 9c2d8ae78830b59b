// SPDX-License-Identifier: MIT
// One JSON object: the summary's members, the exact pad as an object and
// the rows as an array of objects, one a line.
#include "ReportWriters.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// JSON has no infinities: an infinite figure (the return loss of a pad
// without reflection) is written as a number too large for any double,
// which readers take as infinity.
std::string NumberText(double value) {
    if (std::isinf(value))
        return value > 0 ? "1e999" : "-1e999";
    return ShortestText(value);
}

std::string ValueText(const Field& f) {
    switch (f.kind) {
        case Field::Kind::Number: return NumberText(f.number);
        case Field::Kind::Integer: return std::to_string(static_cast<long>(f.number));
        case Field::Kind::Text: return nlohmann::json(f.text).dump();
        case Field::Kind::Flag: return f.flag ? "true" : "false";
        case Field::Kind::Absent: break;
    }
    return {};
}

// The members of a record, each "key": value, joined by the separator.
std::string Members(const Record& record, std::string_view separator) {
    std::string out;
    for (const Field& f : record) {
        if (f.kind == Field::Kind::Absent || !f.inJson)
            continue;
        out += (out.empty() ? "" : std::string(separator)) + nlohmann::json(f.key).dump() + ": " + ValueText(f);
        if (f.markable)
            out += std::string(separator) + nlohmann::json(f.key + "_over_rating").dump() + ": " +
                   (f.marked ? "true" : "false");
    }
    return out;
}

}  // namespace

void WriteJson(const Report& report, Output& out) {
    std::string head = "{\n  " + Members(report.summary, ",\n  ");
    bool first = report.summary.empty();
    if (report.exact) {
        head += std::string(first ? "" : ",\n  ") + "\"exact\": {" + Members(*report.exact, ", ") + "}";
        first = false;
    }
    if (report.rowsKey.empty()) {
        out.Write(head + "\n}\n");
        return;
    }
    out.Write(head + (first ? "" : ",\n  ") + nlohmann::json(report.rowsKey).dump() + ": [");
    bool anyRow = false;
    report.rows([&](const Record& row) {
        out.Write(std::string(anyRow ? "," : "") + "\n    {" + Members(row, ", ") + "}");
        anyRow = true;
    });
    out.Write(anyRow ? "\n  ]\n}\n" : "]\n}\n");
}
