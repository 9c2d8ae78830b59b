// SPDX-License-Identifier: MIT
// Whether a window manager runs on the desktop. Without one (a bare X
// server) nothing minimises a window, so the framework shows a minimised
// window as its icon itself, as the classic window system does with no
// task bar.
#ifndef FRAMEWORK_WINDOWMANAGERCHECK_H
#define FRAMEWORK_WINDOWMANAGERCHECK_H

namespace fw {

// TRUE on every platform but X11, where a window manager announces itself
// on the root window (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRunning();

}  // namespace fw

#endif
