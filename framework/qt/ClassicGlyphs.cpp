// SPDX-License-Identifier: MIT
#include "ClassicGlyphs.h"

#include "ClassicColours.h"

#include <QColor>
#include <QPainter>

#include <array>

namespace fw {

namespace {

using namespace classic;

QColor colour(COLORREF value) { return QColor(GetRValue(value), GetGValue(value), GetBValue(value)); }

// One picture as letters: s shadow, k dark shadow, h highlight, l light,
// i inside, m mark (the inside when unchecked), '.' left unpainted.
using Picture = std::array<const char*, kButtonGlyphSize>;

constexpr Picture kCheckBox = {
    "ssssssssssssh", "skkkkkkkkkklh", "skiiiiiiiiilh", "skiiiiiiimilh", "skiiiiiimmilh",
    "skiiiiimmmilh", "skimiimmmiilh", "skimmmmmiiilh", "skimmmmiiiilh", "skiimmiiiiilh",
    "skiiiiiiiiilh", "slllllllllllh", "hhhhhhhhhhhhh",
};

constexpr Picture kRadio = {
    ".............", ".....ssss....", "...sskkkkss..", "..sskiiiik.h.", "..skiiiiii.h.",
    ".skiiimmiii.h", ".skiimmmmii.h", ".skiimmmmii.h", ".skiiimmiii.h", "..skiiiiii.h.",
    "..hh.iiii.hh.", "...hh....hh..", ".....hhhh....",
};

void drawPicture(QPainter& painter, QPoint at, const Picture& picture, bool checked, bool enabled) {
    const QColor inside = colour(enabled ? kWindow : kFace);
    const QColor mark = colour(enabled ? kWindowText : kGrayText);
    for (int row = 0; row < kButtonGlyphSize; ++row) {
        for (int column = 0; column < kButtonGlyphSize; ++column) {
            QColor pixel;
            switch (picture[static_cast<std::size_t>(row)][column]) {
                case 's': pixel = colour(kShadow3D); break;
                case 'k': pixel = colour(kDarkShadow3D); break;
                case 'h': pixel = colour(kHighlight3D); break;
                case 'l': pixel = colour(kLight3D); break;
                case 'i': pixel = inside; break;
                case 'm': pixel = checked ? mark : inside; break;
                default: continue;
            }
            painter.fillRect(at.x() + column, at.y() + row, 1, 1, pixel);
        }
    }
}

// Two one-pixel edges: top and left in one colour, bottom and right in the other.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

}  // namespace

void drawCheckBoxGlyph(QPainter& painter, QPoint at, bool checked, bool enabled) {
    drawPicture(painter, at, kCheckBox, checked, enabled);
}

void drawRadioGlyph(QPainter& painter, QPoint at, bool checked, bool enabled) {
    drawPicture(painter, at, kRadio, checked, enabled);
}

void drawSunkenField(QPainter& painter, const QRect& rect) {
    drawEdge(painter, rect, colour(kShadow3D), colour(kHighlight3D));
    drawEdge(painter, rect.adjusted(1, 1, -1, -1), colour(kDarkShadow3D), colour(kLight3D));
    painter.fillRect(rect.adjusted(2, 2, -2, -2), colour(kWindow));
}

void drawDropDownButton(QPainter& painter, const QRect& button, bool pushed, bool enabled) {
    painter.fillRect(button, colour(kFace));
    if (pushed) {
        drawEdge(painter, button, colour(kShadow3D), colour(kShadow3D));
    } else {
        drawEdge(painter, button, colour(kLight3D), colour(kDarkShadow3D));
        drawEdge(painter, button.adjusted(1, 1, -1, -1), colour(kHighlight3D), colour(kShadow3D));
    }
    // A triangle seven pixels wide and four high, a pixel lower and to the
    // right while pushed.
    constexpr int kArrowWidth = 7;
    constexpr int kArrowHeight = 4;
    const int shift = pushed ? 1 : 0;
    const int left = button.left() + (button.width() - kArrowWidth) / 2 + shift;
    const int top = button.top() + (button.height() - kArrowHeight + 1) / 2 + shift;
    const QColor arrow = colour(enabled ? kWindowText : kGrayText);
    for (int row = 0; row < kArrowHeight; ++row)
        painter.fillRect(left + row, top + row, kArrowWidth - 2 * row, 1, arrow);
}

}  // namespace fw
