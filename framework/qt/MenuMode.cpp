// SPDX-License-Identifier: MIT
#include "MenuMode.h"

#include "DialogRules.h"
#include "DialogWindow.h"
#include "SystemMenu.h"
#include "WinConstants.h"

#include <QKeyEvent>

namespace fw {

namespace {

// Escape in a menu opened from the keyboard puts its window in menu mode.
class EnterOnEscape : public QObject {
public:
    EnterOnEscape(MenuMode& mode, QObject* menu) : QObject(menu), m_mode(mode) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_mode.enter();
        return false;
    }

private:
    MenuMode& m_mode;
};

}  // namespace

MenuMode::MenuMode(DialogWindow& window, DWORD style, std::function<void(UINT)> choose)
    : m_window(window), m_style(style), m_choose(std::move(choose)) {
    SystemMenuRules::reset(m_menu, m_style);
    SystemMenuRules::updateStates(m_menu, m_style, false, false);
}

void MenuMode::updateStates() {
    SystemMenuRules::updateStates(m_menu, m_style, m_window.isIconic(), m_window.isMaximized());
}

void MenuMode::revert() {
    SystemMenuRules::reset(m_menu, m_style);
    updateStates();
}

void MenuMode::open(QPoint globalPos, bool fromKeyboard) {
    m_active = false;
    if (!(m_style & WS_SYSMENU) || m_popup)
        return;
    updateStates();
    m_popup = SystemMenu::popup(m_menu, &m_window, globalPos, m_choose);
    if (fromKeyboard)
        m_popup->installEventFilter(new EnterOnEscape(*this, m_popup));
}

}  // namespace fw
