// SPDX-License-Identifier: MIT
#include "TestDialog.h"

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_HELP, &TestApp::OnHelpCommand)
END_MESSAGE_MAP()

namespace {
TestApp theTestApp;
}

TestApp& testApp() { return theTestApp; }

BEGIN_MESSAGE_MAP(TestDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_COUNT, &TestDlg::OnCount)
    ON_BN_CLICKED(IDC_NESTED, &TestDlg::OnNested)
END_MESSAGE_MAP()

TestDlg::TestDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent), icon(AfxGetApp()->LoadIcon(IDI_TEST)) {}

BOOL TestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CMenu* menu = GetSystemMenu(FALSE)) {
        CString text;
        text.LoadString(IDS_TEST_MENU);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_TEST_ITEM, text);
    }
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    return TRUE;
}

void TestDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    sysCommands.push_back(nID);
    if ((nID & 0xFFF0) != IDM_TEST_ITEM)
        CDialog::OnSysCommand(nID, lParam);
}

// The minimised window draws its icon centred, as a program does.
void TestDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rect;
    GetClientRect(&rect);
    const int x = (rect.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rect.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, icon);
}

void TestDlg::OnNested() {
    CDialog nested(IDD_SMALL);
    nestedResult = nested.DoModal();
    if (onNested)
        onNested();
}
