// SPDX-License-Identifier: MIT
// While a modal dialog runs, the windows it blocks cannot become active: when
// the desktop activates one of them (a click on the calculator behind its
// About box, say), the dialog comes forward again, beeps and flashes its
// caption, as the classic window system does.
#ifndef FRAMEWORK_MODALACTIVATION_H
#define FRAMEWORK_MODALACTIVATION_H

class QWidget;

namespace fw {

// Installs the rule on the running QApplication.
void keepModalDialogsInFront();

// Whether the widget's window is one that the running modal dialog blocks.
bool isBlockedByModalDialog(const QWidget* widget);

}  // namespace fw

#endif
