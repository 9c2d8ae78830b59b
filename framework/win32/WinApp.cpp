// SPDX-License-Identifier: MIT
#include "WinApp.h"

#include "DialogColours.h"
#include "Wnd.h"

// At the system icon size (SM_CXICON); shared icons live for the whole run.
HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nIDResource));
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) { fw::setDialogColours(clrCtlBk, clrCtlText); }

// Captioned with the application's name, owned by the main window.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    const CWinApp* app = AfxGetApp();
    const HWND owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    return MessageBoxA(owner, lpszText ? lpszText : "", app && app->m_pszAppName ? app->m_pszAppName : "", nType);
}
