// SPDX-License-Identifier: MIT
// Attaching the control wrappers, the same whatever realises the controls.
#include "Controls.h"

// Each run of a dialog has windows of its own: attach every time.
void DDX_Control(CDataExchange* pDX, int nIDC, CDialogItem& rControl) {
    if (pDX && pDX->m_pDlgWnd)
        rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}
