// SPDX-License-Identifier: MIT
// brenloc-designer: runs the designer window as the program's only loop;
// F1 opens the help page named after the program.
#include "DesignerDlg.h"

class CDesignerApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CDesignerDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDesignerApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CDesignerApp theApp;
