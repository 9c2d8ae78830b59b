// SPDX-License-Identifier: MIT
// Why the window system could not be reached, found after the fact from the
// environment the toolkit started in: which display or compositor was asked
// for, whether anything answers there, whether the X server let the program
// in and has the screen asked for, and whether the toolkit has the platform
// plugin QT_QPA_PLATFORM names.
#ifndef FRAMEWORK_STARTFAILURE_H
#define FRAMEWORK_STARTFAILURE_H

#include "DisplayCheck.h"

#include <optional>
#include <string>

namespace fw {

// The cause in a few words, without the program's name: "no X server
// answers on DISPLAY=:5", say. programPath goes into the hint that a run
// without any display gets (xvfb-run -a PATH). wayland: what
// WAYLAND_DISPLAY gave, when the caller has asked already (a silent
// compositor takes kWaylandAnswerMs to tell).
std::string startFailureCause(const std::string& programPath, std::optional<WaylandState> wayland = std::nullopt);

// What a start on X11 says when a compositor on WAYLAND_DISPLAY accepted
// and never answered: the wait was noticeable, and the window is not where
// the desktop expected it.
std::string x11FallbackNotice();

}  // namespace fw

#endif
