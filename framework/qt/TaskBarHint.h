// SPDX-License-Identifier: MIT
// An owned window has no task-bar button of its own, as on the classic
// window system: the desktop is told so before the window is mapped.
#ifndef FRAMEWORK_TASKBARHINT_H
#define FRAMEWORK_TASKBARHINT_H

class QWidget;

namespace fw {

// Adds _NET_WM_STATE_SKIP_TASKBAR to the window's state on X11, where the
// toolkit keeps what it finds there when it maps the window; nothing on
// other platforms.
void keepOffTaskBar(QWidget* window);

}  // namespace fw

#endif
