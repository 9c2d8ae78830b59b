// SPDX-License-Identifier: MIT
#include "SystemMenu.h"

#include "AnsiCodePage.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace fw {

QMenu* SystemMenu::popup(const CMenu& menu, QWidget* parent, QPoint globalPos, std::function<void(UINT)> choose) {
    auto* popup = new QMenu(parent);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMenu::Item& item : menu.m_items) {
        if (item.flags & MF_SEPARATOR) {
            popup->addSeparator();
            continue;
        }
        // The text after a tab is shown as the item's shortcut.
        QAction* action = popup->addAction(QString::fromStdU16String(ansiToUtf16(item.text)));
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.flags & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item.id == SC_CLOSE)
            popup->setDefaultAction(action);
        const UINT id = item.id;
        // The command goes out after the menu has closed, as it does when
        // the window system's menu tracking returns.
        QObject::connect(action, &QAction::triggered, parent,
                         [parent, id, choose] { QTimer::singleShot(0, parent, [id, choose] { choose(id); }); });
    }
    popup->popup(globalPos);
    return popup;
}

}  // namespace fw
