// SPDX-License-Identifier: MIT
// CDialog: a modal dialog built from a dialog template in the resources.
#ifndef FRAMEWORK_DIALOG_H
#define FRAMEWORK_DIALOG_H

#include "Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Creates the dialog, runs its modal loop and returns the EndDialog
    // result; -1 when the template is missing.
    virtual INT_PTR DoModal();
    // Ends the modal loop once the current message is handled.
    void EndDialog(int nResult);

    // WM_INITDIALOG: TRUE lets the focus go to the first tab stop.
    virtual BOOL OnInitDialog();

protected:
    virtual void OnOK();      // IDOK: UpdateData, then EndDialog(IDOK)
    virtual void OnCancel();  // IDCANCEL: EndDialog(IDCANCEL)

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()
};

#endif
