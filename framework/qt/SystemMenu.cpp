// SPDX-License-Identifier: MIT
#include "SystemMenu.h"

#include "AnsiCodePage.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if (nFlags & MF_SEPARATOR) {
        m_items.push_back({nFlags, 0, {}});
        return TRUE;
    }
    if (lpszNewItem == nullptr)
        return FALSE;
    m_items.push_back({nFlags, static_cast<UINT>(nIDNewItem), lpszNewItem});
    return TRUE;
}

namespace fw {

void SystemMenu::reset(CMenu& menu, DWORD style) {
    menu.m_items.clear();
    const bool full = style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME);
    if (full)
        menu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    if (full) {
        menu.AppendMenu(MF_STRING, SC_SIZE, "&Size");
        menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        menu.AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    }
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

void SystemMenu::updateStates(CMenu& menu, DWORD style, bool minimized, bool maximized) {
    const bool restored = !minimized && !maximized;
    for (CMenu::Item& item : menu.m_items) {
        bool enabled = true;
        switch (item.id) {
            case SC_RESTORE: enabled = !restored; break;
            case SC_MOVE: enabled = !maximized; break;
            case SC_SIZE: enabled = (style & WS_THICKFRAME) && restored; break;
            case SC_MINIMIZE: enabled = (style & WS_MINIMIZEBOX) && !minimized; break;
            case SC_MAXIMIZE: enabled = (style & WS_MAXIMIZEBOX) && !maximized; break;
            default: continue;
        }
        item.flags = enabled ? item.flags & ~MF_GRAYED : item.flags | MF_GRAYED;
    }
}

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
