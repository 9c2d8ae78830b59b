// SPDX-License-Identifier: MIT
#include "DialogKeyboard.h"

#include "DesignControls.h"
#include "DialogControls.h"
#include "DialogRules.h"
#include "DialogWindow.h"
#include "WinApp.h"
#include "WindowHandle.h"
#include "Wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <optional>
#include <vector>

namespace fw {

DialogKeyboard::DialogKeyboard(HWND__& handle) : QObject(handle.window()), m_handle(handle) {}

void DialogKeyboard::watch(QObject* widget) { widget->installEventFilter(this); }

bool DialogKeyboard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: m_handle.updateDefaultButton(); return false;
        case QEvent::MouseButtonPress: m_handle.menuMode().leave(); return false;
        default: return false;
    }
}

namespace {

Qt::FocusReason focusReason(bool forward) { return forward ? Qt::TabFocusReason : Qt::BacktabFocusReason; }

}  // namespace

void DialogKeyboard::moveFocus(bool forward) {
    std::vector<Control>& controls = m_handle.controls();
    const Control* current = m_handle.focusedControl();
    const std::optional<std::size_t> from =
        current ? std::optional(static_cast<std::size_t>(current - controls.data())) : std::nullopt;
    const std::vector<NavigationStop> stops = navigationStops(controls);
    if (const std::optional<std::size_t> next = nextTabStop(stops, from, forward))
        m_handle.focusControl(controls[focusLandsOn(stops, *next)], focusReason(forward));
}

void DialogKeyboard::moveInGroup(const Control& current, bool forward) {
    std::vector<Control>& controls = m_handle.controls();
    const auto at = static_cast<std::size_t>(&current - controls.data());
    if (const std::optional<std::size_t> next = nextInGroup(navigationStops(controls), at, forward))
        m_handle.focusControl(controls[*next], focusReason(forward));
}

// Shown as its icon, the window has no controls to work on: Enter restores
// it, and only the system menu's keys do anything else.
bool DialogKeyboard::handleIconKey(const QKeyEvent& key) {
    const bool alt = (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: m_handle.sendSysCommand(SC_RESTORE); break;
        case Qt::Key_Space:
            if (alt)
                m_handle.sendSysCommand(SC_KEYMENU, ' ');
            break;
        case Qt::Key_F4:
            if (alt)
                m_handle.sendSysCommand(SC_CLOSE);
            break;
        default: break;
    }
    return true;
}

// In menu mode the keys belong to the (closed) system menu: Escape or Alt
// leaves the mode, Enter, Space or an arrow opens the menu again, and any
// other key only beeps.
bool DialogKeyboard::handleMenuModeKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Escape:
        case Qt::Key_Alt: m_handle.menuMode().leave(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Up:
        case Qt::Key_Down: m_handle.sendSysCommand(SC_KEYMENU, ' '); break;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Left:
        case Qt::Key_Right: break;
        default: QApplication::beep(); break;
    }
    return true;
}

// Enter clicks the focused push button, or else the default command's.
bool DialogKeyboard::pressEnter() {
    Control* focused = m_handle.focusedControl();
    if (focused && focused->kind == ControlKind::PushButton)
        static_cast<QPushButton*>(focused->widget.data())->click();
    else
        m_handle.clickDialogButton(m_handle.defaultCommandId());
    return true;
}

// Help goes to the main window, and from there, unhandled, to the
// application object.
bool DialogKeyboard::pressF1() {
    CWinApp* app = AfxGetApp();
    CWnd* target = app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd ? app->m_pMainWnd : &m_handle.wnd;
    target->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    return true;
}

// Arrows belong to edit fields, lists and tab controls; on any other
// control they move in its group.
bool DialogKeyboard::pressArrow(int key) {
    Control* focused = m_handle.focusedControl();
    if (focused == nullptr || takesArrowKeys(focused->kind))
        return false;
    moveInGroup(*focused, key == Qt::Key_Down || key == Qt::Key_Right);
    return true;
}

bool DialogKeyboard::pressEscape() {
    m_handle.clickDialogButton(IDCANCEL);
    return true;
}

bool DialogKeyboard::sysCommand(UINT command, LPARAM lParam) {
    m_handle.sendSysCommand(command, lParam);
    return true;
}

bool DialogKeyboard::handleKey(const QKeyEvent& key) {
    if (m_handle.window()->showsIcon())
        return handleIconKey(key);
    if (m_handle.menuMode().active())
        return handleMenuModeKey(key);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool none = modifiers == Qt::NoModifier;
    const bool alt = modifiers == Qt::AltModifier;
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (modifiers & Qt::AltModifier)
                return false;
            const bool forward = key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
            // Ctrl+Tab turns the page when there are tabs, else it is Tab.
            if ((modifiers & Qt::ControlModifier) && selectNextTab(m_handle, forward))
                return true;
            moveFocus(forward);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter: return !(modifiers & Qt::AltModifier) && pressEnter();
        case Qt::Key_Escape: return none && pressEscape();
        case Qt::Key_Space: return alt && sysCommand(SC_KEYMENU, ' ');
        case Qt::Key_F4: return alt && sysCommand(SC_CLOSE);
        case Qt::Key_F1: return none && pressF1();
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: return none && pressArrow(key.key());
        // A letter with Alt that no enabled control's mnemonic took (a
        // greyed button's, or none) is a system key: it types nothing.
        default: return alt && !key.text().isEmpty() && key.text().front().isPrint();
    }
}

}  // namespace fw
