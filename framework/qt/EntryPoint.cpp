// SPDX-License-Identifier: MIT
// The program's main(), supplied by the framework: a program defines only
// its application object. Alone in its file so that a test executable with
// its own main() leaves it out.
#include "WinApp.h"

int main(int argc, char** argv) { return fw::runApplication(argc, argv); }
