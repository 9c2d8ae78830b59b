// SPDX-License-Identifier: MIT
#include "Startup.h"

#include <utility>

namespace fw {

int runInstance(CWinApp& app, std::string exeName) {
    app.m_exeName = std::move(exeName);
    app.m_pszExeName = app.m_exeName.c_str();
    if (app.m_pszAppName == nullptr) {
        app.m_appName = app.m_exeName;
        app.m_pszAppName = app.m_appName.c_str();
    }
    app.InitInstance();
    app.m_pMainWnd = nullptr;
    return 0;
}

HWND dialogOwner(const CDialog& dialog, CWnd* parent) {
    CWnd* owner = parent;
    if (owner == nullptr) {
        const CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd != &dialog)
            owner = app->m_pMainWnd;
    }
    return owner ? owner->m_hWnd : nullptr;
}

}  // namespace fw
