// SPDX-License-Identifier: MIT
#include "Dialog.h"

#include "DialogProcedure.h"
#include "WinApp.h"

// The dialog manager builds the window from the template linked into the
// executable and runs the modal loop; the dialog procedure routes messages.
INT_PTR CDialog::DoModal() {
    if (m_hWnd != nullptr || m_nIDTemplate > 0xFFFF)
        return -1;
    // Without a parent the main window owns the dialog.
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr) {
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd != this)
            owner = app->m_pMainWnd;
    }
    const INT_PTR result =
        DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), owner ? owner->m_hWnd : nullptr,
                        &fw::DialogProcedure::run, reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}
