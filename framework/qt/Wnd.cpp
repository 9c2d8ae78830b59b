#include "Wnd.h"

#include "AnsiCodePage.h"
#include "WinApp.h"
#include "WindowHandle.h"

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() = default;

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
        m_hWnd->revertSystemMenu();
        return nullptr;
    }
    return &m_hWnd->systemMenu();
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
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

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message))
        return entry->pfn(*this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? m_hWnd->defaultProc(message, wParam, lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (OnCmdMsg(id, code))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code);
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) { DefWindowProc(WM_SYSCOMMAND, nID, lParam); }

void CWnd::OnPaint() { DefWindowProc(WM_PAINT, 0, 0); }

HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(DefWindowProc(WM_QUERYDRAGICON, 0, 0)); }
