// SPDX-License-Identifier: MIT
// The program's WinMain, supplied by the framework: a program defines only
// its application object.
#include "StartupTrace.h"
#include "WinApp.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    fw::traceStartup("WinMain");
    return fw::runApplication(__argc, __argv);
}
