// SPDX-License-Identifier: MIT
#include "Wnd.h"

#include <utility>

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return m_hDC && hIcon && ::DrawIcon(m_hDC, x, y, hIcon) ? TRUE : FALSE;
}

CDC::~CDC() { restoreSelections(); }

void CDC::Attach(HDC hDC) { m_hDC = hDC; }

HDC CDC::Detach() {
    restoreSelections();
    return std::exchange(m_hDC, nullptr);
}

void CDC::restoreSelections() {
    if (m_hDC == nullptr)
        return;
    for (HGDIOBJ* original : {&m_hOriginalPen, &m_hOriginalBrush, &m_hOriginalFont}) {
        if (*original)
            ::SelectObject(m_hDC, *original);
        *original = nullptr;
    }
    m_pPen = nullptr;
    m_pBrush = nullptr;
    m_pFont = nullptr;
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
