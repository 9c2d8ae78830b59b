// SPDX-License-Identifier: MIT
// brenloc-designer: runs the designer window as the program's only loop.
#include "DesignerDlg.h"

class CDesignerApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CDesignerDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }
};

CDesignerApp theApp;
