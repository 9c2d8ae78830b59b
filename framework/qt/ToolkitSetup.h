// SPDX-License-Identifier: MIT
// The toolkit as the classic window system looks: the built-in "Windows"
// style with the system colours of the standard scheme, whatever the
// desktop's theme, and the dialog colours the program chose.
#ifndef FRAMEWORK_TOOLKITSETUP_H
#define FRAMEWORK_TOOLKITSETUP_H

#include "AfxTypes.h"

#include <QColor>
#include <QPalette>

namespace fw {

// Applies style and system palette to the running QApplication.
void setUpToolkit();

// The system colours (buttons, edit fields, selection).
QPalette systemPalette();
// The system palette with the dialog background and text of SetDialogBkColor.
QPalette dialogPalette();

QColor toQColor(COLORREF color);

// Set by CWinApp::SetDialogBkColor, possibly before the toolkit exists.
void setDialogColors(COLORREF background, COLORREF text);

}  // namespace fw

#endif
