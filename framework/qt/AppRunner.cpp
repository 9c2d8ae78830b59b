// SPDX-License-Identifier: MIT
#include "WinApp.h"

#include "DisplayCheck.h"
#include "ProcessEnd.h"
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
    const std::optional<std::string> platform = platformToStart();
    if (!platform) {
        // No platform: where Wayland was asked for or preferred, its
        // compositor did not answer.
        reportNoDisplay(path, false);
        return 1;
    }
    const Toolkit toolkit(path, *platform);
    setUpToolkit();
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
