// SPDX-License-Identifier: MIT
#include "Wnd.h"

#include "DialogProcedure.h"
#include "SystemMenu.h"

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    if (lpStr == nullptr || nMaxCount <= 0)
        return 0;
    lpStr[0] = '\0';
    return m_hWnd ? static_cast<int>(GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount)) : 0;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    if (m_hWnd)
        SetDlgItemTextA(m_hWnd, nID, lpszString ? lpszString : "");
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    if (m_hWnd == nullptr)
        return nullptr;
    const HMENU menu = ::GetSystemMenu(m_hWnd, bRevert);
    return bRevert || menu == nullptr ? nullptr : fw::SystemMenu::of(menu);
}

BOOL CWnd::IsIconic() const { return m_hWnd && ::IsIconic(m_hWnd) ? TRUE : FALSE; }

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr)
        return;
    *lpRect = RECT{0, 0, 0, 0};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, lpRect);
}

// Through the window system, so that the dialog manager handles what the
// message map leaves.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? ::SendMessageA(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) {
    fw::DialogProcedure::leaveToDialogManager(*this);
    return 0;
}
