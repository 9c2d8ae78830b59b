// SPDX-License-Identifier: MIT
#include "WinApp.h"

#include <string>

namespace fw {

// The entry point's work: name the application after its executable (no
// directory, no extension), run InitInstance once, and end with status 0
// when it returns. The program ignores its command line.
int runApplication(int, char**) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name(path, length);
    name.erase(0, name.find_last_of("\\/:") + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    app->m_exeName = name.empty() ? std::string("program") : name;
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
