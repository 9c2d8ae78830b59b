// SPDX-License-Identifier: MIT
// Why the window system could not be reached, found after the fact from the
// environment the toolkit started in: which display or compositor was asked
// for, whether anything answers there, whether the X server let the program
// in and has the screen asked for, and whether the toolkit has the platform
// plugin QT_QPA_PLATFORM names.
#ifndef FRAMEWORK_STARTFAILURE_H
#define FRAMEWORK_STARTFAILURE_H

#include <optional>
#include <string>

namespace fw {

// The cause in a few words, without the program's name: "no X server
// answers on DISPLAY=:5", say. programPath goes into the hint that a run
// without any display gets (xvfb-run -a PATH). waylandAnswers: whether the
// Wayland compositor answered, when the caller has asked already (asking
// can take seconds when one accepts and stays silent).
std::string startFailureCause(const std::string& programPath, std::optional<bool> waylandAnswers = std::nullopt);

}  // namespace fw

#endif
