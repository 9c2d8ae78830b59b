// SPDX-License-Identifier: MIT
// Showing a help file: a web page goes to the browsers BROWSER names, when
// one of them exists, as the convention has it; anything else, or a page
// without them, to the desktop's opener (xdg-open). When there is none, or
// it finds no program for the file, a message box says so and where the
// file is, so that it can be opened by hand; when the program it starts
// fails, the box names the file, and a failing browser of BROWSER by its
// name and status. F1 never does nothing visible.
#ifndef FRAMEWORK_HELPVIEWER_H
#define FRAMEWORK_HELPVIEWER_H

#include <QString>

namespace fw {

// Returns at once; a failing opener is reported when it ends.
void openHelpFile(const QString& file);

}  // namespace fw

#endif
