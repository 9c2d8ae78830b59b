// SPDX-License-Identifier: MIT
// A window destroyed by another X client (xdotool windowclose, any
// XDestroyWindow) leaves the toolkit holding a window that no longer
// exists, and a dialog whose loop waits for input that can never come. The
// program ends then as it does when its X connection is lost: one line on
// stderr and status 1.
#ifndef FRAMEWORK_LOSTWINDOW_H
#define FRAMEWORK_LOSTWINDOW_H

#include <string>

namespace fw {

// Watches the toolkit's X events for the rest of the run; programName goes
// into the line.
void endWhenAWindowIsDestroyedOutside(const std::string& programName);

}  // namespace fw

#endif
