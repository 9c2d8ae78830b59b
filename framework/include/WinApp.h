// SPDX-License-Identifier: MIT
// CWinApp: the one application object, and the global helpers around it.
#ifndef FRAMEWORK_WINAPP_H
#define FRAMEWORK_WINAPP_H

#include "AfxString.h"
#include "AfxTypes.h"
#include "MessageMap.h"

#include <string>

class CWinApp;
class CWnd;

namespace fw {
int runApplication(int argc, char** argv);
// Names the application after its executable (and, when it was given no
// name, the application too), runs InitInstance once and returns the
// process's exit status; both entry points end here.
int runInstance(CWinApp& app, std::string exeName);
}  // namespace fw

// Constructed once, during static initialisation; the framework's entry
// point (main) then calls InitInstance and ends the process when it returns.
class CWinApp : public CCmdTarget {
public:
    // No name: the name of the executable is used.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;  // set before InitInstance runs
    LPCTSTR m_pszExeName = nullptr;  // the executable's name without directory

    virtual BOOL InitInstance();

    // An icon group of the program's resources at the system icon size; the
    // handle stays valid for the whole run.
    HICON LoadIcon(UINT nIDResource) const;
    // Background and text colour of every dialog and its static controls.
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    // The controls are always drawn in 3-D; kept for programs that ask.
    BOOL Enable3dControlsStatic();

    // ID_HELP: opens the program's help file with the desktop's viewer, or
    // says that there is none: the Qt layer looks for one named after the
    // executable, Windows for one named after the version resource's
    // original file name.
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    friend int fw::runInstance(CWinApp& app, std::string exeName);
    std::string m_appName;
    std::string m_exeName;
};

CWinApp* AfxGetApp();
// Hosting of ActiveX controls; no dialog here holds one, so nothing to do.
void AfxEnableControlContainer();
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
#ifndef _WIN32
// On Windows the window system's own function.
int GetSystemMetrics(int nIndex);
#endif

#endif
