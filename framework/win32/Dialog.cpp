// SPDX-License-Identifier: MIT
#include "Dialog.h"

#include "CommonControls.h"
#include "DialogProcedure.h"
#include "Startup.h"
#include "StartupTrace.h"

// The dialog manager builds the window from the template linked into the
// executable and runs the modal loop; the dialog procedure routes messages.
INT_PTR CDialog::DoModal() {
    if (m_hWnd != nullptr || m_nIDTemplate > 0xFFFF)
        return -1;
    fw::registerCommonControlsFor(m_nIDTemplate);
    fw::DialogProcedure::Creation creation{this, m_nIDTemplate};
    fw::traceStartup("DialogBoxParam");
    const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate),
                                           fw::dialogOwner(*this, m_pParentWnd), &fw::DialogProcedure::run,
                                           reinterpret_cast<LPARAM>(&creation));
    m_hWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}
