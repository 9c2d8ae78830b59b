// SPDX-License-Identifier: MIT
// Milestones of a program's start, for bench/windows/startup.sh: when the
// environment variable BRENLOC_STARTUP_TRACE names a file, each milestone
// appends a line "<microseconds since 1970> <milestone>" to it, the first
// one preceded by the process's creation. Without it nothing is written.
#ifndef FRAMEWORK_WIN32_STARTUPTRACE_H
#define FRAMEWORK_WIN32_STARTUPTRACE_H

namespace fw {

void traceStartup(const char* milestone);

}  // namespace fw

#endif
