// SPDX-License-Identifier: MIT
#include "WinApp.h"

#include "DialogFont.h"
#include "IconHandle.h"
#include "ToolkitSetup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

HICON CWinApp::LoadIcon(UINT nIDResource) const { return fw::loadIconResource(nIDResource); }

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) { fw::setDialogColors(clrCtlBk, clrCtlText); }

int GetSystemMetrics(int nIndex) {
    const int dpi = fw::screenDpi();
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON: return fw::mulDiv(32, dpi, 96);
        case SM_CXSMICON:
        case SM_CYSMICON: return fw::mulDiv(16, dpi, 96);
        case SM_CXSCREEN:
        case SM_CYSCREEN:
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                return nIndex == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
            return 0;
        default: return 0;
    }
}
