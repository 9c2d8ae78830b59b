// SPDX-License-Identifier: MIT
#include "Wnd.h"

#include "IconHandle.h"
#include "WinApp.h"
#include "WindowHandle.h"

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    if (m_hDC == nullptr || hIcon == nullptr)
        return FALSE;
    fw::iconOf(hIcon).paint(&m_hDC->painter, QRect(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    return TRUE;
}

CDC::~CDC() { restoreSelections(); }

void CDC::Attach(HDC hDC) { m_hDC = hDC; }

HDC CDC::Detach() {
    restoreSelections();
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

void CDC::restoreSelections() {
    if (m_hDC == nullptr)
        return;
    if (m_pPen)
        SelectObject(static_cast<CPen*>(nullptr));
    if (m_pBrush)
        SelectObject(static_cast<CBrush*>(nullptr));
    if (m_pFont)
        SelectObject(static_cast<CFont*>(nullptr));
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (pWnd && pWnd->m_hWnd)
        m_hDC = pWnd->m_hWnd->painting().begin();
}

CPaintDC::~CPaintDC() {
    restoreSelections();
    if (m_pWnd && m_pWnd->m_hWnd)
        m_pWnd->m_hWnd->painting().end(m_hDC);
}
