// SPDX-License-Identifier: MIT
#include "BrenlocDlg.h"

#include "AboutDlg.h"
#include "resource.h"

CBrenlocDlg::CBrenlocDlg(CWnd* pParent) : CDialog(IDD_CALCULATOR, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDI_PI)) {}

int CBrenlocDlg::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) {
    return CDialog::GetDlgItemText(nID, lpStr, nMaxCount);
}

void CBrenlocDlg::SetDlgItemText(int nID, LPCTSTR lpszString) { CDialog::SetDlgItemText(nID, lpszString); }

// No member is bound to a control: the commands read and write the fields by id.
void CBrenlocDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BEGIN_MESSAGE_MAP(CBrenlocDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_ABOUT, &CBrenlocDlg::OnAbout)
    ON_BN_CLICKED(IDC_ATTEN_TO_RES, &CBrenlocDlg::OnAttenToRes)
    ON_BN_CLICKED(IDC_RES_TO_ATTEN, &CBrenlocDlg::OnResToAtten)
END_MESSAGE_MAP()

BOOL CBrenlocDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // "&About Brenloc..." at the end of the system menu.
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUT_MENU);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUT, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE;  // the focus goes to the first tab stop, Exit
}

// The About entry opens the About box; move, minimise, close and the other
// system commands get the dialog's own handling. The low four bits of the
// command belong to the system.
void CBrenlocDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

// Minimised, the window shows its icon centred on the dialog background.
void CBrenlocDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

// The cursor shown while the minimised window is dragged.
HCURSOR CBrenlocDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CBrenlocDlg::OnAbout() {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

void CBrenlocDlg::OnAttenToRes() { ::OnAttenToRes(*this); }

void CBrenlocDlg::OnResToAtten() { ::OnResToAtten(*this); }
