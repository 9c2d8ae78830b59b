// SPDX-License-Identifier: MIT
// The About box: names the program; OK, Enter, Escape or the close box end it.
#ifndef BRENLOC_UI_ABOUTDLG_H
#define BRENLOC_UI_ABOUTDLG_H

#include "Framework.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    DECLARE_MESSAGE_MAP()
};

#endif
