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

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (pWnd && pWnd->m_hWnd)
        m_hDC = pWnd->m_hWnd->painting().begin();
}

CPaintDC::~CPaintDC() {
    restoreSelections();
    if (m_pWnd && m_pWnd->m_hWnd)
        m_pWnd->m_hWnd->painting().end(m_hDC);
}
