// SPDX-License-Identifier: MIT
// Whether the toolkit will find a display, asked before it is started, so
// that a program without one can say so instead of aborting in the toolkit.
// Only the environment counts: the program ignores its command line.
#ifndef FRAMEWORK_DISPLAYCHECK_H
#define FRAMEWORK_DISPLAYCHECK_H

#include <optional>
#include <string>

namespace fw {

// What answers on WAYLAND_DISPLAY: nothing is named; a relative name with
// XDG_RUNTIME_DIR unset (as after su or ssh), so that no socket is named;
// no socket accepts; one accepts and stays silent (a hung compositor, or
// something else listening); a compositor answers a round trip.
enum class WaylandState { NotNamed, NoRuntimeDir, NotListening, Silent, Answers };

// How long a compositor that accepts has to answer; one that runs answers
// at once.
inline constexpr int kWaylandAnswerMs = 1000;

// The platform to start the toolkit on: "wayland" when a compositor
// answers on WAYLAND_DISPLAY, else "xcb" when the X server of DISPLAY
// accepts a connection. Empty when QT_QPA_PLATFORM chooses (X11 and
// Wayland only when their display is reachable). No value: no display.
// wayland: what WAYLAND_DISPLAY gave, when it was asked.
struct PlatformChoice {
    std::optional<std::string> platform;
    std::optional<WaylandState> wayland;
};
PlatformChoice platformToStart();

// The parts of DISPLAY, [host]:number[.screen]; no value when it is none.
struct X11Display {
    std::string host;
    int number = 0;
    int screen = 0;
};
std::optional<X11Display> parseX11Display(const std::string& display);

// Whether an X server accepts connections on the display.
bool x11Reachable(const std::string& display);
// Asks the compositor of WAYLAND_DISPLAY for a round trip.
WaylandState waylandState();

// An environment variable's value, empty when it is unset.
std::string environmentVariable(const char* name);

}  // namespace fw

#endif
