// SPDX-License-Identifier: MIT
// The table for people: the title, the summary as "key: value" lines, then
// the rows under short headings with their units beneath, numbers to the
// right and texts to the left, two spaces apart. The power figures, when
// there are any, form a second block of the same rows, and the worst-case
// and percentile figures a third and a fourth. A block wider than a
// terminal's 100 columns goes on below in as many parts as it takes, each
// led by the column that names the row.
#include "ReportWriters.h"

#include "PartNotation.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::size_t kLineWidth = 100;

std::string CellText(const Field& f) {
    std::string text;
    switch (f.kind) {
        case Field::Kind::Number: text = f.ohms ? OhmsText(f.number, f.digits) : RoundedText(f.number, f.digits); break;
        case Field::Kind::Integer: text = std::to_string(static_cast<long>(f.number)); break;
        case Field::Kind::Flag: text = f.flag ? "yes" : "no"; break;
        case Field::Kind::Text:
        case Field::Kind::Absent: text = f.text; break;
    }
    return f.marked ? text + " !" : text;
}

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
    }

    bool empty() const { return m_widths.empty(); }

    // The parts the block's columns are written in, each within the line's
    // width: the first column, which names the row, then others in turn, as
    // evenly shared as the widths let them be.
    std::vector<std::vector<std::size_t>> Parts() const {
        const auto split = [&](std::size_t most) {
            std::vector<std::vector<std::size_t>> parts{{0}};
            std::size_t width = m_widths.empty() ? 0 : m_widths[0];
            for (std::size_t c = 1; c < m_widths.size(); ++c) {
                if (parts.back().size() > 1 && (parts.back().size() > most || width + 2 + m_widths[c] > kLineWidth)) {
                    parts.push_back({0});
                    width = m_widths[0];
                }
                parts.back().push_back(c);
                width += 2 + m_widths[c];
            }
            return parts;
        };
        const std::vector<std::vector<std::size_t>> fewest = split(m_widths.size());
        if (fewest.size() == 1)
            return fewest;
        const std::size_t columns = m_widths.size() - 1;
        const std::vector<std::vector<std::size_t>> even = split((columns + fewest.size() - 1) / fewest.size());
        return even.size() == fewest.size() ? even : fewest;
    }

    void Measure(const Record& row) {
        const std::vector<const Field*> fields = BlockFields(row, m_block);
        for (std::size_t c = 0; c < fields.size() && c < m_widths.size(); ++c)
            m_widths[c] = std::max(m_widths[c], CellText(*fields[c]).size());
    }

    std::string Headings(const Record& kinds, const std::vector<std::size_t>& part) const {
        const std::vector<const Field*> fields = BlockFields(kinds, m_block);
        std::vector<std::string> headings, units;
        std::vector<bool> right;
        for (std::size_t c : part) {
            if (c >= fields.size())
                continue;
            headings.push_back(fields[c]->column->heading);
            units.push_back(fields[c]->column->unit);
            right.push_back(RightAligned(*fields[c]));
        }
        return Line(headings, right, part) + Line(units, right, part);
    }

    std::string Row(const Record& row, const std::vector<std::size_t>& part) const {
        const std::vector<const Field*> fields = BlockFields(row, m_block);
        std::vector<std::string> cells;
        std::vector<bool> right;
        for (std::size_t c : part) {
            if (c >= fields.size())
                continue;
            cells.push_back(CellText(*fields[c]));
            right.push_back(RightAligned(*fields[c]));
        }
        return Line(cells, right, part);
    }

private:
    std::string Line(const std::vector<std::string>& cells, const std::vector<bool>& right,
                     const std::vector<std::size_t>& part) const {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::size_t width = part[c] < m_widths.size() ? m_widths[part[c]] : cells[c].size();
            const std::string pad(width > cells[c].size() ? width - cells[c].size() : 0, ' ');
            line += (c == 0 ? "" : "  ") + (right[c] ? pad + cells[c] : cells[c] + pad);
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        return line + "\n";
    }

    int m_block;
    std::vector<std::size_t> m_widths;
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
        // A part a pass; the parts are known once the first row gives the
        // block, and every pass of a report that is not measured computes its
        // rows again.
        std::size_t parts = 1;
        for (std::size_t part = 0; part < parts; ++part) {
            bool started = false;
            std::vector<std::size_t> columns;
            const auto write = [&](const Record& row) {
                std::string text;
                if (!kinds)
                    kinds = row;
                if (!block)
                    block.emplace(row, blockIndex);
                if (!std::exchange(started, true)) {
                    const std::vector<std::vector<std::size_t>> split = block->Parts();
                    parts = split.size();
                    columns = split[part];
                    text = std::exchange(head, "") + "\n" +
                           (blockIndex > 0 && part == 0 ? *titles[blockIndex] + "\n" : "");
                    text += block->Headings(row, columns);
                }
                out.Write(text + block->Row(row, columns));
                if (part == 0)
                    note(row);
            };
            if (report.exact)
                write(*report.exact);
            report.rows(write);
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
