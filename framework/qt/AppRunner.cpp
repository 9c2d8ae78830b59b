// SPDX-License-Identifier: MIT
#include "WinApp.h"

#include "DisplayCheck.h"
#include "LostWindow.h"
#include "ProcessEnd.h"
#include "StartFailure.h"
#include "Startup.h"
#include "ToolkitSetup.h"
#include "ToolkitStart.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <string>

namespace fw {

// The entry point's work: start the toolkit (the program ignores its
// command line, so the toolkit sees none of it), run InitInstance once,
// and end when it returns, on Wayland without the toolkit's teardown.
int runApplication(int argc, char** argv) {
    const char* path = argc > 0 && argv[0] ? argv[0] : "program";
    const std::string program = QFileInfo(QString::fromLocal8Bit(path)).fileName().toStdString();
    const PlatformChoice choice = platformToStart();
    if (!choice.platform) {
        reportNoDisplay(path, choice.wayland);
        return 1;
    }
    if (choice.wayland == WaylandState::Silent && *choice.platform == "xcb")
        reportLine(path, x11FallbackNotice());
    const Toolkit toolkit(path, choice);
    setUpToolkit();
    endWhenAWindowIsDestroyedOutside(program);
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        std::fprintf(stderr, "%s: no application object\n", program.c_str());
        return 1;
    }
    const std::string exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    const int status = runInstance(*app, exeName.empty() ? program : exeName);
    endIfTeardownCanHang(status);
    return status;
}

}  // namespace fw
