// SPDX-License-Identifier: MIT
#include "DesignSchematic.h"

#include "ReportWriters.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr COLORREF kGround = RGB(255, 255, 255);
constexpr COLORREF kWire = RGB(0, 0, 0);
constexpr COLORREF kPartText = RGB(0, 0, 128);
constexpr COLORREF kOver = RGB(192, 0, 0);

const Field* FieldNamed(const Record& record, const std::string& key) {
    for (const Field& f : record)
        if (f.key == key)
            return &f;
    return nullptr;
}

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

char At(const std::vector<std::string>& lines, int row, int column) {
    if (row < 0 || row >= static_cast<int>(lines.size()) || column < 0 ||
        column >= static_cast<int>(lines[static_cast<std::size_t>(row)].size()))
        return ' ';
    return lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Where the diagram's cells lie in the picture: a grid that fits it with
// room to the right for the values of the parts at its end.
struct Grid {
    int left, top, cellWidth, cellHeight;
    int x(int column) const { return left + column * cellWidth; }
    int y(int row) const { return top + row * cellHeight; }
    int midX(int column) const { return x(column) + cellWidth / 2; }
    int midY(int row) const { return y(row) + cellHeight / 2; }
};

}  // namespace

std::vector<std::string> DiagramLines(const std::string& diagram) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < diagram.size()) {
        const std::size_t end = std::min(diagram.find('\n', start), diagram.size());
        const std::string line = diagram.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(' ');
        const std::size_t colon = line.find(':');
        // A note ("balanced: ...", "TL1: ...") or a blank line ends the picture.
        if (first == std::string::npos ||
            (colon != std::string::npos && colon > first &&
             std::all_of(line.begin() + static_cast<long>(first), line.begin() + static_cast<long>(colon), IsWord)))
            break;
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<SchematicPart> SchematicParts(const std::vector<std::string>& lines, const Record& record) {
    std::vector<SchematicPart> parts;
    // The symmetric Pi reports its one shunt value R2 for both shunts, and
    // each shunt's power apart.
    const bool sharedShunt = FieldNamed(record, "P_R2in_mW") != nullptr || !FieldNamed(record, "R3_ohm");
    for (const std::string& line : lines) {
        for (std::size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
            const std::size_t close = line.find(']', open);
            if (close == std::string::npos)
                break;
            SchematicPart part{line.substr(open + 1, close - open - 1), "", "", false};
            std::string position = part.name;
            if (!FieldNamed(record, position + "_ohm") && FieldNamed(record, position + "a_ohm"))
                position += "a";  // a balanced arm: its upper half, the lower the same
            if (sharedShunt && position == "R3" && !FieldNamed(record, "R3_ohm"))
                position = "R2";
            // A splitter's output arms ("R2a", "R2b", "R2." for the rest) are one position.
            while (!FieldNamed(record, position + "_ohm") && !position.empty() &&
                   !std::isdigit(static_cast<unsigned char>(position.back())))
                position.pop_back();
            const Field* partsText = FieldNamed(record, position + "_parts");
            const Field* value = FieldNamed(record, position + "_ohm");
            if (partsText && partsText->text != "exact")
                part.value = CellText(*partsText);
            else if (value)
                part.value = CellText(*value);
            const std::string powerKey = FieldNamed(record, "P_R2in_mW") && part.name == "R2"    ? "P_R2in_mW"
                                         : FieldNamed(record, "P_R2out_mW") && part.name == "R3" ? "P_R2out_mW"
                                         : FieldNamed(record, "P_" + part.name + "_mW") ? "P_" + part.name + "_mW"
                                                                                        : "P_" + position + "_mW";
            if (const Field* power = FieldNamed(record, powerKey)) {
                part.power = CellText(*power);
                part.power.insert(
                    part.power.find_first_of(" !") == std::string::npos ? part.power.size() : part.power.find(' '),
                    " mW");
                part.over = power->marked;
            }
            parts.push_back(part);
        }
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const SchematicPart& a, const SchematicPart& b) { return a.name < b.name; });
    return parts;
}

void DrawSchematic(CDC& dc, const CRect& rc, const std::vector<std::string>& lines,
                   const std::vector<SchematicPart>& parts) {
    dc.FillSolidRect(&rc, kGround);
    if (lines.empty())
        return;
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int columns = static_cast<int>(std::max_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
                                             return a.size() < b.size();
                                         })->size());
    const int rows = static_cast<int>(lines.size());
    CRect probe(0, 0, 0, 0);
    const int line = std::max(dc.DrawText("Ag", -1, &probe, DT_SINGLELINE | DT_LEFT | DT_TOP), 8);
    // The diagram on the left, its cells about twice as high as wide as
    // its letters are; the parts' table on the right.
    const int cellWidth = std::max(rc.Width() * 3 / 5 / (columns + 2), 3);
    const int cellHeight = std::max(std::min(rc.Height() / (rows + 1), 2 * cellWidth + cellWidth / 2), 4);
    const Grid g{rc.left + cellWidth, rc.top + (rc.Height() - rows * cellHeight) / 2, cellWidth, cellHeight};

    CPen wire(PS_SOLID, std::max(1, cellWidth / 6), kWire);
    CPen thin(PS_SOLID, 1, kWire);
    CPen dotted(PS_DOT, 1, kWire);
    CPen* oldPen = dc.SelectObject(&wire);
    CBrush white(kGround);
    CBrush black(kWire);
    CBrush* oldBrush = dc.SelectObject(&white);
    const auto text = [&](const std::string& s, int x, int y, UINT align, COLORREF colour) {
        dc.SetTextColor(colour);
        CRect box(x, y, x + 24 * cellWidth, y + cellHeight);
        if (align == DT_CENTER)
            box = CRect(x - 8 * cellWidth, y, x + 8 * cellWidth, y + cellHeight);
        dc.DrawText(s.c_str(), -1, &box, align | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
    };
    const auto wireChar = [](char c) { return c == '-' || c == '=' || c == '+' || c == '[' || c == ']' || c == 'o'; };
    const auto riser = [](char c) { return c == '|' || c == ':' || c == '+' || c == '[' || c == ']'; };

    for (int r = 0; r < rows; ++r) {
        const std::string& line = lines[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(line.size()); ++c) {
            const char ch = line[static_cast<std::size_t>(c)];
            const int x = g.x(c), y = g.y(r), mx = g.midX(c), my = g.midY(r);
            switch (ch) {
                case '-':
                    dc.MoveTo(x, my);
                    dc.LineTo(x + cellWidth, my);
                    break;
                case '=':  // a line: two conductors
                    dc.SelectObject(&thin);
                    for (int offset : {-cellHeight / 6, cellHeight / 6}) {
                        dc.MoveTo(x, my + offset);
                        dc.LineTo(x + cellWidth, my + offset);
                    }
                    dc.SelectObject(&wire);
                    break;
                case '|':
                    dc.MoveTo(mx, y);
                    dc.LineTo(mx, y + cellHeight);
                    break;
                case ':':  // more of the same
                    dc.SelectObject(&dotted);
                    dc.MoveTo(mx, y);
                    dc.LineTo(mx, y + cellHeight);
                    dc.SelectObject(&wire);
                    break;
                case '+': {
                    if (wireChar(At(lines, r, c - 1))) {
                        dc.MoveTo(x, my);
                        dc.LineTo(mx, my);
                    }
                    if (wireChar(At(lines, r, c + 1))) {
                        dc.MoveTo(mx, my);
                        dc.LineTo(x + cellWidth, my);
                    }
                    if (riser(At(lines, r - 1, c))) {
                        dc.MoveTo(mx, y);
                        dc.LineTo(mx, my);
                    }
                    if (riser(At(lines, r + 1, c))) {
                        dc.MoveTo(mx, my);
                        dc.LineTo(mx, y + cellHeight);
                    }
                    const int dot = std::max(2, cellWidth / 3);
                    dc.SelectObject(&black);
                    dc.Ellipse(mx - dot, my - dot, mx + dot + 1, my + dot + 1);
                    dc.SelectObject(&white);
                    break;
                }
                case '[': {
                    const std::size_t close = line.find(']', static_cast<std::size_t>(c));
                    if (close == std::string::npos)
                        break;
                    const int end = static_cast<int>(close);
                    const bool vertical =
                        riser(At(lines, r - 1, (c + end) / 2)) || riser(At(lines, r + 1, (c + end) / 2));
                    const int half = vertical ? cellHeight / 2 : cellHeight / 3;
                    dc.Rectangle(x, my - half, g.x(end + 1), my + half + 1);
                    const int centre = (x + g.x(end + 1)) / 2;
                    text(line.substr(static_cast<std::size_t>(c) + 1, close - static_cast<std::size_t>(c) - 1), centre,
                         y, DT_CENTER, kWire);
                    c = end;
                    break;
                }
                default:
                    if (!IsWord(ch) || (c > 0 && IsWord(line[static_cast<std::size_t>(c) - 1])))
                        break;
                    int end = c;
                    while (end < static_cast<int>(line.size()) && IsWord(line[static_cast<std::size_t>(end)]))
                        ++end;
                    const std::string word =
                        line.substr(static_cast<std::size_t>(c), static_cast<std::size_t>(end - c));
                    if (word == "o") {  // a terminal
                        const int radius = std::max(2, std::min(cellHeight / 4, cellWidth * 3 / 4));
                        dc.Ellipse(mx - radius, my - radius, mx + radius + 1, my + radius + 1);
                    } else {
                        text(word, x, y, DT_LEFT, kWire);
                    }
                    break;
            }
        }
    }
    // Each part's value and dissipation, in the diagram's order.
    const int left = g.x(columns + 1), top = rc.top + line / 2;
    const int valueAt = left + 4 * line, powerAt = left + 10 * line;
    text("part", left, top, DT_LEFT, kWire);
    text("value (ohms)", valueAt, top, DT_LEFT, kWire);
    text("dissipation", powerAt, top, DT_LEFT, kWire);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int y = top + static_cast<int>(i + 1) * line * 5 / 4;
        text(parts[i].name, left, y, DT_LEFT, kWire);
        text(parts[i].value.empty() ? "-" : parts[i].value, valueAt, y, DT_LEFT, kPartText);
        text(parts[i].power.empty() ? "-" : parts[i].power, powerAt, y, DT_LEFT, parts[i].over ? kOver : kPartText);
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}
