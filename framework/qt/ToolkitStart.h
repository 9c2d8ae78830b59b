// SPDX-License-Identifier: MIT
// Starting the toolkit as the program's only contact with the window
// system. The command line is not the toolkit's: it gets the program's
// name alone (its environment variables, QT_QPA_PLATFORM, QT_SCALE_FACTOR
// and DISPLAY among them, still apply). A failure to start ends the program
// with one line that says why and status 1, never an abort; what the
// libraries print while failing does not reach stderr.
#ifndef FRAMEWORK_TOOLKITSTART_H
#define FRAMEWORK_TOOLKITSTART_H

#include "DisplayCheck.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// The running toolkit and the arguments it keeps for its lifetime.
class Toolkit {
public:
    // choice.platform: the toolkit platform to start on; empty for the
    // toolkit's own choice.
    Toolkit(const char* programPath, const PlatformChoice& choice);

private:
    int m_argc = 0;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
    std::unique_ptr<QApplication> m_application;
};

// "<name>: <text>" on stderr, one line.
void reportLine(const char* programPath, const std::string& text);

// "<name>: <why no display could be used>"; wayland as startFailureCause
// takes it.
void reportNoDisplay(const char* programPath, std::optional<WaylandState> wayland = std::nullopt);

}  // namespace fw

#endif
