// SPDX-License-Identifier: MIT
#include "Report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>

Field NumberField(std::string key, double value, int digits) {
    Field f;
    f.key = std::move(key);
    f.number = value;
    f.digits = digits;
    return f;
}

Field TextField(std::string key, std::string text) {
    Field f;
    f.key = std::move(key);
    f.isNumber = false;
    f.text = std::move(text);
    return f;
}

namespace {

std::string NonFinite(double value) { return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"; }

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// JSON has no infinities: a pad without reflection has no finite return loss.
std::string JsonValue(const Field& f) {
    if (!f.isNumber)
        return JsonString(f.text);
    return std::isfinite(f.number) ? ShortestText(f.number) : "null";
}

// An object's members, one a line, without its braces.
std::string JsonMembers(const Record& record, const std::string& indent) {
    std::string out;
    for (const Field& f : record) {
        out += (out.empty() ? "\n" : ",\n") + indent + "  " + JsonString(f.key) + ": " + JsonValue(f);
        if (f.markable)
            out += ",\n" + indent + "  " + JsonString(f.key + "_over_rating") + ": " + (f.marked ? "true" : "false");
    }
    return out;
}

// The summary's members, then the rows under their key.
std::string RenderJson(const Report& report) {
    std::string out = "{" + JsonMembers(report.summary, "");
    if (!report.rowsKey.empty()) {
        out += (report.summary.empty() ? "\n  " : ",\n  ") + JsonString(report.rowsKey) + ": [";
        for (std::size_t i = 0; i < report.rows.size(); ++i)
            out += (i == 0 ? "\n    {" : ",\n    {") + JsonMembers(report.rows[i], "    ") + "\n    }";
        out += report.rows.empty() ? "]" : "\n  ]";
    }
    return out + "\n}\n";
}

std::string CsvCell(const Field& f) {
    if (f.isNumber)
        return std::isfinite(f.number) ? ShortestText(f.number) : NonFinite(f.number);
    if (f.text.find_first_of(",\"\n") == std::string::npos)
        return f.text;
    std::string out = "\"";
    for (char c : f.text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The rows, or the summary as the one row of a report without rows; the
// summary's fields that matter to a row are in the row already.
std::string RenderCsv(const Report& report) {
    const std::span<const Record> rows = report.rows.empty() ? std::span(&report.summary, 1) : std::span(report.rows);
    std::string out;
    for (const Field& f : rows.front()) {
        out += (out.empty() ? "" : ",") + f.key;
        if (f.markable)
            out += "," + f.key + "_over_rating";
    }
    out += "\n";
    for (const Record& row : rows) {
        std::string line;
        for (const Field& f : row) {
            line += (line.empty() ? "" : ",") + CsvCell(f);
            if (f.markable)
                line += f.marked ? ",yes" : ",no";
        }
        out += line + "\n";
    }
    return out;
}

std::string TableCell(const Field& f) {
    const std::string text = f.isNumber ? RoundedText(f.number, f.digits) : f.text;
    return f.marked ? text + " !" : text;
}

std::string RenderAligned(const Report& report) {
    std::string out = report.title.empty() ? "" : report.title + "\n";
    std::size_t keyWidth = 0;
    for (const Field& f : report.summary)
        keyWidth = std::max(keyWidth, f.key.size());
    for (const Field& f : report.summary)
        out += f.key + ":" + std::string(keyWidth - f.key.size() + 2, ' ') + TableCell(f) + "\n";
    if (!report.rows.empty()) {
        const std::size_t columns = report.rows.front().size();
        std::vector<std::size_t> width(columns, 0);
        std::vector<std::vector<std::string>> cells;
        for (const Record& row : report.rows) {
            cells.emplace_back();
            for (std::size_t c = 0; c < columns; ++c) {
                cells.back().push_back(TableCell(row[c]));
                width[c] = std::max({width[c], row[c].key.size(), cells.back()[c].size()});
            }
        }
        // Numbers to the right, texts to the left; two spaces between columns.
        auto line = [&](auto cellText, const Record& kinds) {
            std::string l;
            for (std::size_t c = 0; c < columns; ++c) {
                const std::string cell = cellText(c);
                const std::string pad(width[c] - cell.size(), ' ');
                l += (c == 0 ? "" : "  ") + (kinds[c].isNumber ? pad + cell : cell + pad);
            }
            while (!l.empty() && l.back() == ' ')
                l.pop_back();
            return l + "\n";
        };
        const Record& kinds = report.rows.front();
        out += (report.summary.empty() && report.title.empty()) ? "" : "\n";
        out += line([&](std::size_t c) { return kinds[c].key; }, kinds);
        for (const auto& row : cells)
            out += line([&](std::size_t c) { return row[c]; }, kinds);
    }
    if (!report.footnote.empty())
        out += report.footnote + "\n";
    return out;
}

}  // namespace

std::string ShortestText(double value) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string RoundedText(double value, int digits) {
    if (!std::isfinite(value))
        return NonFinite(value);
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    return std::string(buffer.data(), result.ptr);
}

std::string Render(const Report& report, Format format) {
    switch (format) {
        case Format::Json: return RenderJson(report);
        case Format::Csv: return RenderCsv(report);
        case Format::Aligned: break;
    }
    return RenderAligned(report);
}
