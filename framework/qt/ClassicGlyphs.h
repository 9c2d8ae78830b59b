// SPDX-License-Identifier: MIT
// The classic window system's small control pictures, pixel for pixel in the
// standard colours: a check box's box and mark, a radio button's circle and
// dot, and a drop-down list's sunken field and button with its arrow. The
// toolkit's own are anti-aliased or a pixel off.
#ifndef FRAMEWORK_CLASSICGLYPHS_H
#define FRAMEWORK_CLASSICGLYPHS_H

#include <QPoint>
#include <QRect>

class QPainter;

namespace fw {

inline constexpr int kButtonGlyphSize = 13;      // a check box's or radio button's picture
inline constexpr int kDropDownButtonWidth = 17;  // inside the field's border

// Greyed when disabled: the inside takes the face colour, the mark grey.
void drawCheckBoxGlyph(QPainter& painter, QPoint at, bool checked, bool enabled);
void drawRadioGlyph(QPainter& painter, QPoint at, bool checked, bool enabled);
// The two-pixel sunken edge around a field, filled with the window colour.
void drawSunkenField(QPainter& painter, const QRect& rect);
// The raised button at the right of a drop-down list, pushed in while
// its list is open, with the arrow centred on it.
void drawDropDownButton(QPainter& painter, const QRect& button, bool pushed, bool enabled);

}  // namespace fw

#endif
