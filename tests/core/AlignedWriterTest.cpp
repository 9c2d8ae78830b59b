// SPDX-License-Identifier: MIT
#include "ReportWriters.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class StringOutput : public Output {
public:
    void Write(std::string_view text) override { written += text; }
    std::string written;
};

// Two rows named "first" and "second" of `columns` figures headed c1, c2, ...
std::string Aligned(int columns) {
    Report report;
    report.rowsKey = "rows";
    report.measureRows = true;
    report.rows = [columns](const RowSink& sink) {
        for (const char* name : {"first", "second"}) {
            Record row{TextField("row", name).Shown("row", "")};
            row.front().column->right = false;
            for (int c = 1; c <= columns; ++c)
                row.push_back(
                    NumberField("c" + std::to_string(c), 1234.5678 * c, 8).Shown("c" + std::to_string(c), "dB"));
            sink(row);
        }
    };
    StringOutput out;
    WriteAligned(report, out);
    return out.written;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(AlignedWriter, AWideBlockIsWrittenInPartsEachLedByTheRowsName) {
    const std::string text = Aligned(14);
    std::size_t widest = 0, narrowest = 1000, firsts = 0;
    std::vector<std::string> headings;
    for (const std::string& line : Lines(text)) {
        EXPECT_LE(line.size(), 100u) << line;
        if (line.starts_with("row")) {
            widest = std::max(widest, line.size());
            narrowest = std::min(narrowest, line.size());
            std::istringstream words(line);
            for (std::string word; words >> word;)
                headings.push_back(word);
        }
        firsts += line.starts_with("first");
    }
    // Two parts, each led by the rows' names, every column once in order,
    // and the parts of about even widths.
    std::vector<std::string> expected{"row"};
    for (int c = 1; c <= 14; ++c)
        expected.push_back("c" + std::to_string(c));
    expected.insert(expected.begin() + 8, "row");
    EXPECT_EQ(headings, expected) << text;
    EXPECT_EQ(firsts, 2u) << text;
    EXPECT_LT(widest - narrowest, 16u) << text;
}

TEST(AlignedWriter, ABlockThatFitsStaysWhole) {
    const std::string text = Aligned(5);
    std::size_t headings = 0;
    for (const std::string& line : Lines(text))
        headings += line.starts_with("row");
    EXPECT_EQ(headings, 1u) << text;
}

}  // namespace
