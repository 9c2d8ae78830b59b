// SPDX-License-Identifier: MIT
// What a command prints, kept apart from how: a few summary fields and rows
// of the same fields, written as an aligned table for people or as JSON or
// CSV for programs. Rows are produced one at a time and written as they
// come, so that no output is held whole.
#ifndef BRENLOC_ENGINE_REPORT_H
#define BRENLOC_ENGINE_REPORT_H

#include "Network.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a field shows in the aligned table: a short heading over its unit,
// in the main block or in the power block below it.
struct Column {
    std::string heading;
    std::string unit;
    int block = 0;      // 0 main, 1 power, 2 worst case, 3 percentiles
    int width = 0;      // the widest figure expected, for tables written as they go
    bool right = true;  // numbers to the right, texts to the left
};

struct Field {
    enum class Kind { Number, Integer, Text, Flag, Absent };
    std::string key;  // JSON key and CSV column
    Kind kind = Kind::Number;
    double number = 0.0;           // written in full in JSON and CSV
    std::string text;              // a text's value; what the aligned table shows for an absent figure
    bool flag = false;             // yes or no
    bool figure = true;            // a number, or where one would be: right-aligned
    int digits = 6;                // significant digits in the aligned table
    bool ohms = false;             // engineering notation in the aligned table
    bool inJson = true;            // false for what JSON says by the report's shape
    bool inAligned = true;         // false for a summary's name kept for programs beside the one shown
    bool marked = false;           // exceeds the rating: "!" in the table, <key>_over_rating elsewhere
    bool markable = false;         // whether the mark applies to this field at all
    std::string shown;             // when set, what the aligned table shows in place of the number
    std::string footnote;          // a note's sign after the value, in the aligned table only
    std::optional<Column> column;  // none: not in the aligned table

    Field& Shown(std::string heading, std::string unit, int width = 0, int block = 0);
};

using Record = std::vector<Field>;

Field NumberField(std::string key, double value, int digits = 6);
Field OhmsField(std::string key, double value, int digits = 6);
Field IntegerField(std::string key, long value);
Field TextField(std::string key, std::string text);
Field FlagField(std::string key, bool flag);
// A figure that does not exist for this row: an empty CSV cell, no JSON
// member, the shown text in the aligned table.
Field AbsentField(std::string key, bool number, std::string shown = "-");

using RowSink = std::function<void(const Record&)>;

// Rows built once, as a design's few are: every pass of the aligned table
// reads them again instead of computing them again.
std::function<void(const RowSink&)> BuiltRows(std::vector<Record> rows);

struct Report {
    std::string title;            // first line of the aligned table only
    Record summary;               // CSV repeats it at the start of every row
    std::optional<Record> exact;  // before the rows; in JSON an object of its own
    std::string rowsKey;          // JSON key of the rows; empty when there are none
    // Produces the rows in order; the aligned table may call it more than once.
    std::function<void(const RowSink&)> rows;
    bool measureRows = false;        // the aligned table takes its widths from a first pass
    std::string powerTitle;          // above the aligned table's power block
    std::string toleranceTitle;      // above its worst-case block
    std::string spreadTitle;         // above its percentile block
    std::vector<std::string> notes;  // lines under the aligned table's main block
    std::string absentNote;          // under it when a row had an absent figure
    std::string markNote;            // at the end when a figure carries the mark
    // The pad a file of the report is written of: a design's first set (its
    // exact values when no part reaches them) or the analysed parts, with a
    // line that says which.
    struct Pad {
        Network network;
        std::string description;
    };
    std::optional<Pad> pad;
    // A design's every set in the rows' order, and its exact values, for a
    // program that shows or writes a set other than the first.
    std::vector<Pad> sets;
    std::optional<Pad> exactPad;
};

// The widest line of the aligned table; a wider block is written in parts.
inline constexpr std::size_t kAlignedWidth = 100;

// Where the text goes; a failed write throws.
class Output {
public:
    virtual ~Output() = default;
    virtual void Write(std::string_view text) = 0;
};

// The shortest text that reads back as the same double.
std::string ShortestText(double value);
// The value to that many significant digits; inf and nan for those.
std::string RoundedText(double value, int digits);

#endif
