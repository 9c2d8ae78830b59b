// SPDX-License-Identifier: MIT
// A program that defines nothing but its application object: main() comes
// from the framework. Runs one small dialog, which says on stderr when it
// has painted and then ends.
#include "Framework.h"
#include "TestIds.h"

#include <cstdio>

namespace {

class PaintOnceDlg : public CDialog {
public:
    PaintOnceDlg() : CDialog(IDD_SMALL) {}

protected:
    afx_msg void OnPaint() {
        CDialog::OnPaint();
        std::fputs("painted\n", stderr);
        EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintOnceDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

}  // namespace

class EntryPointApp : public CWinApp {
public:
    BOOL InitInstance() override {
        PaintOnceDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }
};

EntryPointApp theApp;
