// SPDX-License-Identifier: MIT
// A window's timers, the messages other threads post to it, mouse capture
// and repainting, on the window system's own.
#include "Wnd.h"

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    return m_hWnd ? ::SetTimer(m_hWnd, nIDEvent, nElapse, nullptr) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return m_hWnd ? ::KillTimer(m_hWnd, nIDEvent) : FALSE; }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? ::PostMessageA(m_hWnd, message, wParam, lParam) : FALSE;
}

void CWnd::SetCapture() {
    if (m_hWnd)
        ::SetCapture(m_hWnd);
}

BOOL CWnd::ReleaseCapture() { return ::ReleaseCapture(); }

void CWnd::Invalidate() {
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL CWnd::GetDlgItemRect(int nID, LPRECT lpRect) const {
    const HWND item = m_hWnd && lpRect ? ::GetDlgItem(m_hWnd, nID) : nullptr;
    if (item == nullptr || !::GetWindowRect(item, lpRect))
        return FALSE;
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
    return TRUE;
}
