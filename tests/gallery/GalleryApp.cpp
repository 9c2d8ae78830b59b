// SPDX-License-Identifier: MIT
// framework-gallery: runs the gallery's window as the program's only loop.
#include "GalleryDlg.h"

class CGalleryApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CGalleryDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }
};

CGalleryApp theApp;
