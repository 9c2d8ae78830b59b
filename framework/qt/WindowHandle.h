// SPDX-License-Identifier: MIT
// The window system's side of a dialog window: the toolkit widgets built
// from its template, its controls, system menu, icons, painting and modal
// loop, and the default handling of its messages.
#ifndef FRAMEWORK_WINDOWHANDLE_H
#define FRAMEWORK_WINDOWHANDLE_H

#include "DialogControls.h"
#include "ResourceFile.h"
#include "Wnd.h"

#include <QMenu>
#include <QPainter>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <vector>

class QEventLoop;

namespace fw {
class CaptionBar;
class DialogWindow;
}  // namespace fw

// The device context of one paint: a painter on the client area.
struct HDC__ {
    explicit HDC__(QWidget* client) : painter(client), clientRect(client->rect()) {}
    QPainter painter;
    QRect clientRect;
};

struct HWND__ {
    // Builds the window (hidden) from the template; owner may be nullptr.
    HWND__(CWnd& wnd, const fw::res::DialogTemplate& dialog, HWND owner);
    ~HWND__();
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;

    CWnd& wnd;
    const DWORD style;
    const DWORD exStyle;

    fw::DialogWindow* window() const { return m_window.get(); }
    QWidget* client() const;
    fw::CaptionBar* caption() const;
    std::vector<fw::Control>& controls() { return m_controls; }
    fw::Control* control(int id);
    // The control whose widget has the focus, or nullptr.
    fw::Control* focusedControl();

    bool isIconic() const;
    CMenu& systemMenu() { return m_systemMenu; }
    void revertSystemMenu();
    QMenu* systemMenuPopup() const { return m_menuPopup; }

    // WM_COMMAND from a control or the keyboard, through the window's map.
    void sendCommand(int id, UINT code);
    // The dialog manager's simulated click: a disabled button only beeps.
    void clickDialogButton(int id);
    void sendSysCommand(UINT command, LPARAM lParam = 0);
    // From the keyboard, Escape closes the menu and leaves the window in
    // menu mode, as the classic window system does: the next key is the
    // menu's (Escape leaves the mode, Enter or an arrow opens the menu again).
    void openSystemMenu(QPoint globalPos, bool fromKeyboard = false);
    bool inMenuMode() const { return m_menuMode; }
    void setMenuMode(bool on) { m_menuMode = on; }
    // The id Enter sends: DM_GETDEFID, or IDOK when there is none.
    int defaultCommandId();
    // Gives the focus to a control as the dialog manager does (selecting
    // the whole text of an edit field) and shows which button is default.
    void focusControl(fw::Control& control, Qt::FocusReason reason);
    void focusFirstTabStop();
    void updateDefaultButton();

    // Positions the window: centred on its owner, or on the screen.
    void centre();
    void show();

    // Painting: the client area's paint event sends WM_PAINT; CPaintDC
    // begins and ends painting on it.
    void paintClient();
    HDC beginPaint();
    void endPaint(HDC dc);

    // The modal loop; endModal may come before it starts.
    int runModalLoop();
    void endModal(int result);
    bool modalEnded() const { return m_ended; }

    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT setIcon(WPARAM which, HICON icon);
    void eraseBackground(HDC dc);

    std::unique_ptr<fw::DialogWindow> m_window;
    std::vector<fw::Control> m_controls;
    CMenu m_systemMenu;
    QPointer<QMenu> m_menuPopup;
    QPointer<QWidget> m_owner;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    int m_defaultId = 0;
    bool m_menuMode = false;

    bool m_inPaint = false;
    std::unique_ptr<HDC__> m_dc;

    QEventLoop* m_loop = nullptr;
    bool m_ended = false;
    int m_result = 0;
};

#endif
