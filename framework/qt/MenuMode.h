// SPDX-License-Identifier: MIT
// A window's system menu as the keyboard and the mouse reach it: the items,
// the popup while it is open, and menu mode. From the keyboard, Escape
// closes the menu and leaves the window in menu mode, as the classic window
// system does: the next key is the menu's (Escape leaves the mode, Enter or
// an arrow opens the menu again).
#ifndef FRAMEWORK_MENUMODE_H
#define FRAMEWORK_MENUMODE_H

#include "Wnd.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>

#include <functional>

namespace fw {

class DialogWindow;

class MenuMode {
public:
    // choose sends the system command of the chosen item.
    MenuMode(DialogWindow& window, DWORD style, std::function<void(UINT)> choose);

    CMenu& menu() { return m_menu; }
    // Back to the standard items, in the window's present state.
    void revert();
    // Opens the menu (if the window has one and it is not open yet) with
    // its items greyed for the window's state.
    void open(QPoint globalPos, bool fromKeyboard = false);
    QMenu* popup() const { return m_popup; }
    bool active() const { return m_active; }
    void enter() { m_active = true; }
    void leave() { m_active = false; }

private:
    void updateStates();

    DialogWindow& m_window;
    const DWORD m_style;
    std::function<void(UINT)> m_choose;
    CMenu m_menu;
    QPointer<QMenu> m_popup;
    bool m_active = false;
};

}  // namespace fw

#endif
