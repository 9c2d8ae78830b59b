// SPDX-License-Identifier: MIT
// Windows, their system menu and painting: CWnd, CMenu, CDC and CPaintDC.
#ifndef FRAMEWORK_WND_H
#define FRAMEWORK_WND_H

#include "AfxString.h"
#include "AfxTypes.h"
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
    virtual ~CDC() = default;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }

    // Draws the icon at its system size (SM_CXICON x SM_CYICON).
    BOOL DrawIcon(int x, int y, HICON hIcon);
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
