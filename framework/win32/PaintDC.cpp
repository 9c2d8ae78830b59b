// SPDX-License-Identifier: MIT
#include "Wnd.h"

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return m_hDC && hIcon && ::DrawIcon(m_hDC, x, y, hIcon) ? TRUE : FALSE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (pWnd && pWnd->m_hWnd)
        m_hDC = BeginPaint(pWnd->m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
    restoreSelections();
    if (m_hDC)
        EndPaint(m_pWnd->m_hWnd, &m_ps);
}
