// SPDX-License-Identifier: MIT
#include "Wnd.h"

#include "AnsiCodePage.h"
#include "WinApp.h"
#include "WindowHandle.h"

#include <algorithm>
#include <cstring>

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    if (lpStr == nullptr || nMaxCount <= 0)
        return 0;
    lpStr[0] = '\0';
    const fw::Control* control = m_hWnd ? m_hWnd->control(nID) : nullptr;
    if (control == nullptr)
        return 0;
    const std::string text = fw::utf16ToAnsi(fw::controlText(*control).toStdU16String());
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(nMaxCount - 1));
    std::memcpy(lpStr, text.data(), count);
    lpStr[count] = '\0';
    return static_cast<int>(count);
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    fw::Control* control = m_hWnd ? m_hWnd->control(nID) : nullptr;
    if (control == nullptr)
        return;
    const std::u16string text = fw::ansiToUtf16(lpszString ? lpszString : "");
    fw::setControlText(*control, QString::fromStdU16String(text));
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    if (m_hWnd == nullptr || !(m_hWnd->style & WS_SYSMENU))
        return nullptr;
    if (bRevert) {
        m_hWnd->menuMode().revert();
        return nullptr;
    }
    return &m_hWnd->menuMode().menu();
}

BOOL CWnd::IsIconic() const { return m_hWnd && m_hWnd->isIconic() ? TRUE : FALSE; }

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr)
        return;
    *lpRect = RECT{0, 0, 0, 0};
    if (m_hWnd) {
        const QWidget* client = m_hWnd->client();
        *lpRect = RECT{0, 0, client->width(), client->height()};
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? m_hWnd->defaultProc(message, wParam, lParam) : 0;
}
