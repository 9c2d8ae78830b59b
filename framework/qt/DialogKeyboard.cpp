// SPDX-License-Identifier: MIT
#include "DialogKeyboard.h"

#include "DialogWindow.h"
#include "WinApp.h"
#include "WindowHandle.h"
#include "Wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace fw {

DialogKeyboard::DialogKeyboard(HWND__& handle) : QObject(handle.window()), m_handle(handle) {}

void DialogKeyboard::watch(QObject* widget) { widget->installEventFilter(this); }

bool DialogKeyboard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: m_handle.updateDefaultButton(); return false;
        case QEvent::MouseButtonPress: m_handle.setMenuMode(false); return false;
        default: return false;
    }
}

void DialogKeyboard::moveFocus(bool forward) {
    std::vector<Control>& controls = m_handle.controls();
    const auto count = static_cast<int>(controls.size());
    if (count == 0)
        return;
    const Control* current = m_handle.focusedControl();
    const int start = current ? static_cast<int>(current - controls.data()) : (forward ? -1 : count);
    for (int step = 1; step <= count; ++step) {
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (index == start)
            return;  // no other control qualifies: the focus stays
        if (controls[index].isTabStop()) {
            m_handle.focusControl(controls[index], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// The arrow keys move within the focused control's group: from the nearest
// control with WS_GROUP at or before it (searching back around the end of
// the template) to the one before the next such control, around again, over
// the visible and enabled controls, whatever their kind.
void DialogKeyboard::moveInGroup(const Control& current, bool forward) {
    std::vector<Control>& controls = m_handle.controls();
    const std::size_t count = controls.size();
    const auto at = static_cast<std::size_t>(&current - controls.data());
    std::size_t first = at;
    for (std::size_t step = 0; step < count && !(controls[first].style & WS_GROUP); ++step)
        first = (first + count - 1) % count;
    std::vector<std::size_t> group;
    std::size_t index = first;
    do {
        group.push_back(index);
        index = (index + 1) % count;
    } while (index != first && !(controls[index].style & WS_GROUP));
    const auto here = static_cast<std::size_t>(std::find(group.begin(), group.end(), at) - group.begin());
    for (std::size_t step = 1; step < group.size(); ++step) {
        const std::size_t offset = forward ? step : group.size() - step;
        Control& candidate = controls[group[(here + offset) % group.size()]];
        if (candidate.widget && candidate.widget->isVisibleTo(candidate.widget->parentWidget()) &&
            candidate.widget->isEnabled()) {
            m_handle.focusControl(candidate, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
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
        case Qt::Key_Alt: m_handle.setMenuMode(false); break;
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

bool DialogKeyboard::handleKey(const QKeyEvent& key) {
    if (m_handle.window()->showsIcon())
        return handleIconKey(key);
    if (m_handle.inMenuMode())
        return handleMenuModeKey(key);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool alt = modifiers == Qt::AltModifier;
    switch (key.key()) {
        case Qt::Key_Tab:
            if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            moveFocus(!(modifiers & Qt::ShiftModifier));
            return true;
        case Qt::Key_Backtab:
            if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            moveFocus(false);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (modifiers & Qt::AltModifier)
                return false;
            Control* focused = m_handle.focusedControl();
            if (focused && focused->kind == ControlKind::PushButton) {
                static_cast<QPushButton*>(focused->widget.data())->click();
                return true;
            }
            m_handle.clickDialogButton(m_handle.defaultCommandId());
            return true;
        }
        case Qt::Key_Escape:
            if (modifiers != Qt::NoModifier)
                return false;
            m_handle.clickDialogButton(IDCANCEL);
            return true;
        case Qt::Key_Space:
            if (!alt)
                return false;
            m_handle.sendSysCommand(SC_KEYMENU, ' ');
            return true;
        case Qt::Key_F4:
            if (!alt)
                return false;
            m_handle.sendSysCommand(SC_CLOSE);
            return true;
        case Qt::Key_F1: {
            if (modifiers != Qt::NoModifier)
                return false;
            // Help goes to the main window, and from there, unhandled, to the
            // application object.
            CWinApp* app = AfxGetApp();
            CWnd* target = app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd ? app->m_pMainWnd : &m_handle.wnd;
            target->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
            return true;
        }
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // Arrows belong to edit fields; on any other control they move in
            // its group.
            Control* focused = m_handle.focusedControl();
            if (focused == nullptr || focused->kind == ControlKind::Edit || modifiers != Qt::NoModifier)
                return false;
            moveInGroup(*focused, key.key() == Qt::Key_Down || key.key() == Qt::Key_Right);
            return true;
        }
        default: return false;
    }
}

}  // namespace fw
