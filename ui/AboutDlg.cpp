// SPDX-License-Identifier: MIT
#include "AboutDlg.h"

#include "resource.h"

// No parent: the framework makes the main window, the calculator, its owner.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT) {}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()
