// SPDX-License-Identifier: MIT
// Showing a help file: the desktop's opener (xdg-open) gets it; when there
// is none, or it fails, a message box says where the file is, so that F1
// never does nothing visible.
#ifndef FRAMEWORK_HELPVIEWER_H
#define FRAMEWORK_HELPVIEWER_H

#include <QString>

namespace fw {

// Returns at once; a failing opener is reported when it ends.
void openHelpFile(const QString& file);

}  // namespace fw

#endif
