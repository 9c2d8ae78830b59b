// SPDX-License-Identifier: MIT
#include "Brenloc.h"

#include "BrenlocDlg.h"

BEGIN_MESSAGE_MAP(CBrenlocApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// Light grey dialogs with black text.
CBrenlocApp::CBrenlocApp() { SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0)); }

// The one application object; the framework's entry code runs it.
CBrenlocApp theApp;

// Runs the calculator window and ends the program when it closes: there is
// no document and no message pump of our own.
BOOL CBrenlocApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CBrenlocDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();  // Exit and Cancel end the same way
    return FALSE;
}
