#include "WinApp.h"

#include "DisplayCheck.h"
#include "ToolkitSetup.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <string>

namespace fw {

// The entry point's work: start the toolkit with the process's arguments
// (its own options apply; the program ignores its command line), run
// InitInstance once, and end when it returns.
int runApplication(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString()
                                                     : std::string("program");
    if (!displayAvailable(argc, argv)) {
        std::fprintf(stderr,
                     "%s: cannot connect to a display (set DISPLAY or WAYLAND_DISPLAY, or start it under Xvfb: "
                     "xvfb-run -a %s)\n",
                     program.c_str(), argc > 0 && argv[0] ? argv[0] : program.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    setUpToolkit();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        std::fprintf(stderr, "%s: no application object\n", program.c_str());
        return 1;
    }
    app->m_exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    if (app->m_exeName.empty())
        app->m_exeName = program;
    app->m_pszExeName = app->m_exeName.c_str();
    if (app->m_pszAppName == nullptr) {
        app->m_appName = app->m_exeName;
        app->m_pszAppName = app->m_appName.c_str();
    }
    app->InitInstance();
    app->m_pMainWnd = nullptr;
    return 0;
}

}  // namespace fw
