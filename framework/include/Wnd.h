// SPDX-License-Identifier: MIT
// Windows, their system menu and painting: CWnd, CMenu, CDC and CPaintDC.
#ifndef FRAMEWORK_WND_H
#define FRAMEWORK_WND_H

#include "AfxString.h"
#include "AfxTypes.h"
#include "Drawing.h"
#include "MessageMap.h"

#include <string>
#include <vector>

class CWnd;

namespace fw {
class SystemMenu;
class SystemMenuRules;
class DialogProcedure;
}  // namespace fw

// A window's system menu: the standard items, then what the program appends.
class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // MF_STRING with a command id and text, or MF_SEPARATOR (id and text
    // ignored); MF_GRAYED greys a text item.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);

private:
    friend class fw::SystemMenu;
    friend class fw::SystemMenuRules;
#ifdef _WIN32
    HMENU m_hMenu = nullptr;  // the window's own system menu
#else
    struct Item {
        UINT flags;
        UINT id;
        std::string text;  // ANSI; '\t' separates the shortcut text
    };
    std::vector<Item> m_items;
#endif
};

// Data exchange between a dialog's controls and its members.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The text of a child control in the ANSI code page (1252), at most
    // nMaxCount - 1 bytes and a terminating NUL; returns the bytes copied.
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);

    // The window's system menu, to append to; bRevert restores the standard
    // menu and returns nullptr.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    // WM_SETICON: the large (task bar, switcher) or small (caption) icon.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    BOOL IsIconic() const;
    void GetClientRect(LPRECT lpRect) const;

    // Runs the message through the window's message map and default handling.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Timers, messages from other threads, the mouse and repainting.
    // WM_TIMER with nIDEvent every nElapse milliseconds until KillTimer.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // Queues the message for the window's thread; callable from any thread
    // while the window exists.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The mouse's messages come to this window until ReleaseCapture, also
    // from outside it.
    void SetCapture();
    static BOOL ReleaseCapture();
    // Paints the window again, its controls with it.
    void Invalidate();
    // A child control's rectangle in this window's client coordinates.
    BOOL GetDlgItemRect(int nID, LPRECT lpRect) const;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND: this window's map, then the application object's.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // Default handling of the messages the program's maps pass on.
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();

    DECLARE_MESSAGE_MAP()

private:
    // On Windows the dialog procedure hands the window's messages to WindowProc.
    friend class fw::DialogProcedure;
};

// A device context: where a window's painting goes.
class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }

    // Draws the icon at its system size (SM_CXICON x SM_CYICON).
    BOOL DrawIcon(int x, int y, HICON hIcon);

    // Drawing with the selected pen, brush and font (Drawing.h). Lines
    // leave out their last point; rectangles and ellipses lie in boxes that
    // leave out their right and bottom edges, outlined with the pen and
    // filled with the brush. A selected object stays the caller's; nullptr
    // selects the device context's own again, as does the destructor.
    // Attach: the device context of WM_DRAWITEM, which stays the sender's.
    void Attach(HDC hDC);
    HDC Detach();
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    // NULL_PEN or NULL_BRUSH; returns what was selected before.
    CGdiObject* SelectStockObject(int nIndex);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Counter-clockwise from the ray through (x3, y3) to that through (x4, y4).
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);  // TRANSPARENT or OPAQUE
    // ANSI text (nCount -1: up to the NUL) in the rectangle, aligned by
    // DT_ flags and clipped to it unless DT_NOCLIP; returns its height.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    // The region (nullptr: none) becomes the clipping region.
    int SelectClipRgn(CRgn* pRgn);

protected:
    // Selects the device context's own objects again.
    void restoreSelections();

private:
    CPen* m_pPen = nullptr;
    CBrush* m_pBrush = nullptr;
    CFont* m_pFont = nullptr;
#ifdef _WIN32
    HGDIOBJ m_hOriginalPen = nullptr;
    HGDIOBJ m_hOriginalBrush = nullptr;
    HGDIOBJ m_hOriginalFont = nullptr;
#endif
};

// The device context of one WM_PAINT: begins painting the window's client
// area on construction and ends it on destruction.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

protected:
    CWnd* m_pWnd;
#ifdef _WIN32
    PAINTSTRUCT m_ps{};
#endif
};

#endif
