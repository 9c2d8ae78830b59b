// A program that defines nothing but its application object: main() comes
// from the framework. Runs one small dialog.
#include "Framework.h"
#include "TestIds.h"

class EntryPointApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CDialog dialog(IDD_SMALL);
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }
};

EntryPointApp theApp;
