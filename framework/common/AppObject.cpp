// SPDX-License-Identifier: MIT
// The one application object and what needs no window system: it registers
// itself while the program's statics are constructed.
#include "WinApp.h"

namespace {
CWinApp* theApplication = nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    theApplication = this;
    if (lpszAppName) {
        m_appName = lpszAppName;
        m_pszAppName = m_appName.c_str();
    }
}

CWinApp::~CWinApp() {
    if (theApplication == this)
        theApplication = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

// Both window systems draw the controls in 3-D on their own.
BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

CWinApp* AfxGetApp() { return theApplication; }

void AfxEnableControlContainer() {}
