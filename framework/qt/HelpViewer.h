// SPDX-License-Identifier: MIT
// Showing a help file: the desktop's opener (xdg-open) gets it. When there
// is none, or it finds no program for the file, a message box says so and
// where the file is, so that it can be opened by hand; when the program it
// starts fails, the box names the file. F1 never does nothing visible.
#ifndef FRAMEWORK_HELPVIEWER_H
#define FRAMEWORK_HELPVIEWER_H

#include <QString>

namespace fw {

// Returns at once; a failing opener is reported when it ends.
void openHelpFile(const QString& file);

}  // namespace fw

#endif
