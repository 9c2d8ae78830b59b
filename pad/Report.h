// SPDX-License-Identifier: MIT
// What a command prints, kept apart from how: a few summary fields and a
// list of rows with the same fields, written as an aligned table for people
// or as JSON or CSV for programs. The whole text is built before printing.
#ifndef BRENLOC_PAD_REPORT_H
#define BRENLOC_PAD_REPORT_H

#include "PadOptions.h"

#include <string>
#include <vector>

struct Field {
    std::string key;  // JSON key and CSV column
    bool isNumber = true;
    double number = 0.0;    // written in full in JSON and CSV
    int digits = 6;         // significant digits in the aligned table
    std::string text;       // when not a number
    bool marked = false;    // exceeds the rating: "!" in the table, <key>_over_rating elsewhere
    bool markable = false;  // whether the mark applies to this field at all
};

using Record = std::vector<Field>;

struct Report {
    std::string title;  // first line of the aligned table only
    Record summary;
    std::string rowsKey;  // JSON key of the rows
    std::vector<Record> rows;
    std::string footnote;  // last line of the aligned table only
};

Field NumberField(std::string key, double value, int digits = 6);
Field TextField(std::string key, std::string text);

std::string Render(const Report& report, Format format);

// The shortest text that reads back as the same double.
std::string ShortestText(double value);
// The value to that many significant digits; inf and nan for those.
std::string RoundedText(double value, int digits);

#endif
