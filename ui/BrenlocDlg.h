// SPDX-License-Identifier: MIT
// The calculator window: the fields of the Pi-pad calculator laid out around
// a picture of the network, the two calculation buttons, Exit and About.
#ifndef BRENLOC_UI_BRENLOCDLG_H
#define BRENLOC_UI_BRENLOCDLG_H

#include "Framework.h"
#include "PiAttenuator.h"

// The window is also the panel through which the calculation commands reach
// its fields.
class CBrenlocDlg : public CDialog, public FieldPanel {
public:
    explicit CBrenlocDlg(CWnd* pParent = nullptr);

    // The fields' 8-bit text, straight from and to the edit controls.
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) override;
    void SetDlgItemText(int nID, LPCTSTR lpszString) override;

protected:
    HICON m_hIcon;  // the program's icon: caption, task bar, minimised window, drag cursor

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnAbout();
    afx_msg void OnAttenToRes();
    afx_msg void OnResToAtten();
    DECLARE_MESSAGE_MAP()
};

#endif
