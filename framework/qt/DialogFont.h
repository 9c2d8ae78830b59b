// SPDX-License-Identifier: MIT
// The dialog font and dialog units: the template's typeface at its point
// size for the screen's resolution, with an installed font standing in for
// the classic faces, and the base units measured from it as the window
// system measures them.
#ifndef FRAMEWORK_DIALOGFONT_H
#define FRAMEWORK_DIALOGFONT_H

#include "ResourceFile.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace fw {

// number * numerator / denominator with a 64-bit intermediate, rounded to
// nearest (halves away from zero); -1 on a zero denominator or overflow.
int mulDiv(int number, int numerator, int denominator);

struct BaseUnits {
    int cx = 0;  // average width of the letters A-Z and a-z
    int cy = 0;  // character height
};

// Logical dots per inch of the primary screen; 96 without one.
int screenDpi();

QFont substituteFont(const QString& typeface, int pointSize, int weight, bool italic, int dpi);
// The template's font, or the bold system font when it names none.
QFont dialogFont(const res::DialogTemplate& dialog, int dpi);
BaseUnits measureBaseUnits(const QFont& font);
QRect dialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units);

}  // namespace fw

#endif
