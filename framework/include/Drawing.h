// SPDX-License-Identifier: MIT
// What a device context draws with: points, pens, brushes, fonts and
// regions, and what an owner-drawn control is told when it must paint.
#ifndef FRAMEWORK_DRAWING_H
#define FRAMEWORK_DRAWING_H

#include "AfxString.h"
#include "AfxTypes.h"

#ifndef _WIN32
struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

// WM_DRAWITEM's lParam: which control to draw, where and with what.
struct DRAWITEMSTRUCT {
    UINT CtlType;  // ODT_STATIC
    UINT CtlID;
    UINT itemID;
    UINT itemAction;  // ODA_DRAWENTIRE
    UINT itemState;
    HWND hwndItem;  // the dialog's on Linux: controls there have no handle
    HDC hDC;
    RECT rcItem;  // the control's client rectangle
    UINT_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
#endif

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

// A graphics object is created once and deleted with its object; selecting
// it into a device context does not transfer ownership.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    BOOL DeleteObject();

#ifdef _WIN32
    HGDIOBJ m_hObject = nullptr;
#else
    bool m_created = false;
#endif
};

// PS_SOLID, PS_DASH, PS_DOT or PS_NULL, of a width in pixels (0 and 1 are
// one pixel).
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    int m_style = 0;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    // NULL_BRUSH: shapes stay unfilled.
    BOOL CreateStockObject(int nIndex);

    COLORREF m_color = 0;
    bool m_hollow = false;
};

class CFont : public CGdiObject {
public:
    // A face at a size in tenths of a point, for the screen's resolution.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, bool bBold = false);

    int m_pointSize = 0;
    CString m_face;
    bool m_bold = false;
};

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    // The ellipse of the box up to but not including its right and bottom edges.
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);

    bool m_elliptic = false;
    CRect m_box;
};

#endif
