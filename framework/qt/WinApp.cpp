#include "WinApp.h"

#include "AnsiCodePage.h"
#include "DialogFont.h"
#include "IconHandle.h"
#include "ToolkitSetup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

HICON CWinApp::LoadIcon(UINT nIDResource) const { return fw::loadIconResource(nIDResource); }

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) { fw::setDialogColors(clrCtlBk, clrCtlText); }

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    if (QApplication::instance() == nullptr)
        return IDOK;
    const CWinApp* app = AfxGetApp();
    QMessageBox box;
    box.setWindowTitle(QString::fromStdU16String(fw::ansiToUtf16(app && app->m_pszAppName ? app->m_pszAppName : "")));
    box.setText(QString::fromStdU16String(fw::ansiToUtf16(lpszText ? lpszText : "")));
    switch (nType & 0xF0) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    box.exec();
    return IDOK;
}

int GetSystemMetrics(int nIndex) {
    const int dpi = fw::screenDpi();
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
        return fw::mulDiv(32, dpi, 96);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return fw::mulDiv(16, dpi, 96);
    case SM_CXSCREEN:
    case SM_CYSCREEN:
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return nIndex == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
        return 0;
    default:
        return 0;
    }
}
