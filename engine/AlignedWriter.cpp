// SPDX-License-Identifier: MIT
// The table for people: the title, the summary as "key: value" lines, then
// the rows under short headings with their units beneath, numbers to the
// right and texts to the left, two spaces apart. The power figures, when
// there are any, form a second block of the same rows, and the worst-case
// and percentile figures a third and a fourth. A block too wide for one
// line is written as several, each led by the column that names the row.
#include "ReportWriters.h"

#include "PartNotation.h"

#include <algorithm>
#include <optional>
#include <utility>

std::string CellText(const Field& f) {
    std::string text = f.shown;
    switch (text.empty() ? f.kind : Field::Kind::Absent) {
        case Field::Kind::Number: text = f.ohms ? OhmsText(f.number, f.digits) : RoundedText(f.number, f.digits); break;
        case Field::Kind::Integer: text = std::to_string(static_cast<long>(f.number)); break;
        case Field::Kind::Flag: text = f.flag ? "yes" : "no"; break;
        case Field::Kind::Text:
        case Field::Kind::Absent: text = text.empty() ? f.text : text; break;
    }
    text += f.footnote;
    return f.marked ? text + " !" : text;
}

namespace {

bool RightAligned(const Field& f) { return f.column->right; }

// The fields of a record that a block shows, in order; the power block
// repeats the first one, which names the row.
std::vector<const Field*> BlockFields(const Record& record, int block) {
    std::vector<const Field*> fields;
    if (block != 0 && !record.empty() && record.front().column)
        fields.push_back(&record.front());
    for (const Field& f : record) {
        if (f.column && f.column->block == block)
            fields.push_back(&f);
    }
    return fields;
}

class Block {
public:
    Block(const Record& kinds, int block) : m_block(block) {
        const bool any = std::any_of(kinds.begin(), kinds.end(),
                                     [block](const Field& f) { return f.column && f.column->block == block; });
        if (!any)
            return;
        for (const Field* f : BlockFields(kinds, block)) {
            const int mark = f->markable ? 2 : 0;
            m_widths.push_back(std::max({f->column->heading.size(), f->column->unit.size(),
                                         static_cast<std::size_t>(f->column->width + mark)}));
        }
        Select(0);
    }

    bool empty() const { return m_widths.empty(); }
    void Measure(const Record& row) {
        const std::vector<const Field*> fields = BlockFields(row, m_block);
        for (std::size_t c = 0; c < fields.size() && c < m_widths.size(); ++c)
            m_widths[c] = std::max(m_widths[c], CellText(*fields[c]).size());
    }

    // How many parts the block's columns fall into at their widths so far.
    int Parts() const { return static_cast<int>(Split(kAlignedWidth).size()); }
    // Shows the columns of that part from here on: of the narrowest split
    // into that many parts, so that the parts come out of even widths.
    void Select(int part) {
        const std::size_t parts = Split(kAlignedWidth).size();
        std::size_t limit = kAlignedWidth;
        while (limit > 0 && Split(limit - 1).size() == parts)
            --limit;
        m_shown = Split(limit)[static_cast<std::size_t>(part)];
    }

    std::string Headings(const Record& kinds) const {
        const std::vector<const Field*> fields = Shown(kinds);
        std::vector<std::string> headings, units;
        std::vector<bool> right;
        for (const Field* f : fields) {
            headings.push_back(f == nullptr ? "" : f->column->heading);
            units.push_back(f == nullptr ? "" : f->column->unit);
            right.push_back(f == nullptr || RightAligned(*f));
        }
        return Line(headings, right) + Line(units, right);
    }

    std::string Row(const Record& row) const {
        std::vector<std::string> cells;
        std::vector<bool> right;
        for (const Field* f : Shown(row)) {
            cells.push_back(f == nullptr ? "" : CellText(*f));
            right.push_back(f == nullptr || RightAligned(*f));
        }
        return Line(cells, right);
    }

private:
    // The columns by parts: the first in every part, the others in order
    // while the line stays within the limit (or one column alone is wider).
    std::vector<std::vector<std::size_t>> Split(std::size_t limit) const {
        std::vector<std::vector<std::size_t>> parts{{0}};
        std::size_t width = m_widths.empty() ? 0 : m_widths[0];
        for (std::size_t c = 1; c < m_widths.size(); ++c) {
            if (width + 2 + m_widths[c] > limit && parts.back().size() > 1) {
                parts.push_back({0});
                width = m_widths[0];
            }
            parts.back().push_back(c);
            width += 2 + m_widths[c];
        }
        return parts;
    }

    // The fields of the selected columns; null where a row lacks one.
    std::vector<const Field*> Shown(const Record& row) const {
        const std::vector<const Field*> fields = BlockFields(row, m_block);
        std::vector<const Field*> shown;
        for (std::size_t c : m_shown)
            shown.push_back(c < fields.size() ? fields[c] : nullptr);
        return shown;
    }

    std::string Line(const std::vector<std::string>& cells, const std::vector<bool>& right) const {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::size_t width = c < m_shown.size() ? m_widths[m_shown[c]] : cells[c].size();
            const std::string pad(width > cells[c].size() ? width - cells[c].size() : 0, ' ');
            line += (c == 0 ? "" : "  ") + (right[c] ? pad + cells[c] : cells[c] + pad);
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        return line + "\n";
    }

    int m_block;
    std::vector<std::size_t> m_widths;
    std::vector<std::size_t> m_shown;  // the columns written, by index into the block's fields
};

}  // namespace

void WriteAligned(const Report& report, Output& out) {
    std::string head = report.title.empty() ? "" : report.title + "\n";
    std::size_t keyWidth = 0;
    for (const Field& f : report.summary)
        if (f.inAligned)
            keyWidth = std::max(keyWidth, f.key.size());
    for (const Field& f : report.summary)
        if (f.inAligned)
            head += f.key + ":" + std::string(keyWidth - f.key.size() + 2, ' ') + CellText(f) + "\n";
    if (report.rowsKey.empty()) {
        for (const std::string& note : report.notes)
            head += note + "\n";
        const bool marked =
            std::any_of(report.summary.begin(), report.summary.end(), [](const Field& f) { return f.marked; });
        out.Write(head + (marked && !report.markNote.empty() ? report.markNote + "\n" : ""));
        return;
    }
    // The first row, the exact one or the first computed, gives the
    // columns; a report that asks for it is measured in a pass of its own.
    std::optional<Record> kinds;
    bool marked = false, absent = false;
    const auto note = [&](const Record& row) {
        for (const Field& f : row) {
            marked = marked || f.marked;
            absent = absent || (f.kind == Field::Kind::Absent && f.column);
        }
    };
    const std::string* titles[] = {nullptr, &report.powerTitle, &report.toleranceTitle, &report.spreadTitle};
    for (int blockIndex : {0, 1, 2, 3}) {
        if (blockIndex > 0 && (!kinds || Block(*kinds, blockIndex).empty()))
            continue;
        std::optional<Block> block;
        if (report.measureRows) {
            const auto measure = [&](const Record& row) {
                if (!block)
                    block.emplace(row, blockIndex);
                block->Measure(row);
            };
            if (report.exact)
                measure(*report.exact);
            report.rows(measure);
        }
        for (int part = 0;; ++part) {
            bool started = false;
            const auto write = [&](const Record& row) {
                std::string text;
                if (!kinds)
                    kinds = row;
                if (!block)
                    block.emplace(row, blockIndex);
                if (!std::exchange(started, true)) {
                    block->Select(part);
                    text = std::exchange(head, "") + "\n" + (blockIndex > 0 ? *titles[blockIndex] + "\n" : "");
                    text += block->Headings(row);
                }
                out.Write(text + block->Row(row));
                note(row);
            };
            if (report.exact)
                write(*report.exact);
            report.rows(write);
            if (!block || part + 1 >= block->Parts())
                break;
        }
        if (blockIndex == 0) {
            std::string notes = std::exchange(head, "");
            for (const std::string& line : report.notes)
                notes += line + "\n";
            if (absent && !report.absentNote.empty())
                notes += report.absentNote + "\n";
            out.Write(notes);
        }
    }
    if (marked && !report.markNote.empty())
        out.Write(report.markNote + "\n");
}
