// SPDX-License-Identifier: MIT
// CDC's drawing and the graphics objects on the window system's own
// graphics interface.
#include "Wnd.h"

#include <algorithm>
#include <utility>

namespace {

// Remembers the device context's own object the first time another is
// selected, and selects it again for nullptr.
HGDIOBJ selectInto(HDC dc, HGDIOBJ object, HGDIOBJ& original) {
    const HGDIOBJ previous = ::SelectObject(dc, object ? object : original);
    if (original == nullptr)
        original = previous;
    return previous;
}

int screenDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    DeleteObject();
    m_style = nPenStyle;
    m_width = std::max(nWidth, 1);
    m_color = crColor;
    m_hObject = ::CreatePen(nPenStyle, nWidth, crColor);
    return m_hObject != nullptr;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    DeleteObject();
    m_color = crColor;
    m_hollow = false;
    m_hObject = ::CreateSolidBrush(crColor);
    return m_hObject != nullptr;
}

BOOL CBrush::CreateStockObject(int nIndex) {
    if (nIndex != NULL_BRUSH)
        return FALSE;
    DeleteObject();
    m_hollow = true;
    m_hObject = ::GetStockObject(NULL_BRUSH);  // deleting a stock object does nothing
    return m_hObject != nullptr;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, bool bBold) {
    DeleteObject();
    m_pointSize = nPointSize;
    m_face = lpszFaceName;
    m_bold = bBold;
    m_hObject = ::CreateFontA(-MulDiv(nPointSize, screenDpi(), 720), 0, 0, 0, bBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                              FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, lpszFaceName);
    return m_hObject != nullptr;
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    DeleteObject();
    m_elliptic = false;
    m_box = CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    m_hObject = ::CreateRectRgn(x1, y1, x2, y2);
    return m_hObject != nullptr;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    DeleteObject();
    m_elliptic = true;
    m_box = CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    m_hObject = ::CreateEllipticRgn(x1, y1, x2, y2);
    return m_hObject != nullptr;
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (m_hDC)
        selectInto(m_hDC, pPen ? pPen->m_hObject : nullptr, m_hOriginalPen);
    return std::exchange(m_pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (m_hDC)
        selectInto(m_hDC, pBrush ? pBrush->m_hObject : nullptr, m_hOriginalBrush);
    return std::exchange(m_pBrush, pBrush);
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (m_hDC)
        selectInto(m_hDC, pFont ? pFont->m_hObject : nullptr, m_hOriginalFont);
    return std::exchange(m_pFont, pFont);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT previous{0, 0};
    if (m_hDC)
        ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous.x, previous.y);
}

BOOL CDC::LineTo(int x, int y) { return m_hDC && ::LineTo(m_hDC, x, y) ? TRUE : FALSE; }

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    return m_hDC && lpPoints && nCount >= 2 && ::Polyline(m_hDC, lpPoints, nCount) ? TRUE : FALSE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    return m_hDC && ::Rectangle(m_hDC, x1, y1, x2, y2) ? TRUE : FALSE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return m_hDC && ::Ellipse(m_hDC, x1, y1, x2, y2) ? TRUE : FALSE; }

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return m_hDC && ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4) ? TRUE : FALSE;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    if (m_hDC == nullptr || lpRect == nullptr)
        return;
    const HBRUSH brush = ::CreateSolidBrush(clr);
    ::FillRect(m_hDC, lpRect, brush);
    ::DeleteObject(brush);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (m_hDC && lpRect && pBrush && pBrush->m_hObject)
        ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

COLORREF CDC::SetTextColor(COLORREF crColor) { return m_hDC ? ::SetTextColor(m_hDC, crColor) : 0; }

COLORREF CDC::SetBkColor(COLORREF crColor) { return m_hDC ? ::SetBkColor(m_hDC, crColor) : 0; }

int CDC::SetBkMode(int nBkMode) { return m_hDC ? ::SetBkMode(m_hDC, nBkMode) : 0; }

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return m_hDC && lpszString && lpRect ? ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat) : 0;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return m_hDC ? ::IntersectClipRect(m_hDC, x1, y1, x2, y2) : 0;
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    return m_hDC ? ::SelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr) : 0;
}
