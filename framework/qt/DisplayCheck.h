// SPDX-License-Identifier: MIT
// Whether the toolkit will find a display, asked before it is started, so
// that a program without one can say so instead of aborting in the toolkit.
// Only the environment counts: the program ignores its command line.
#ifndef FRAMEWORK_DISPLAYCHECK_H
#define FRAMEWORK_DISPLAYCHECK_H

#include <optional>
#include <string>

namespace fw {

// The platform to start the toolkit on: "wayland" when a compositor
// answers on WAYLAND_DISPLAY, else "xcb" when the X server of DISPLAY
// accepts a connection. Empty when QT_QPA_PLATFORM chooses (X11 and
// Wayland only when their display is reachable). No value: no display.
std::optional<std::string> platformToStart();

}  // namespace fw

#endif
