// SPDX-License-Identifier: MIT
// The tab control: a row of tabs over the page's frame. The tab bar takes
// Left and Right itself; Ctrl+Tab is the dialog's, as a property sheet's.
#include "Controls.h"
#include "DesignControls.h"
#include "DialogControls.h"
#include "DialogRules.h"
#include "WindowHandle.h"

#include <QTabBar>
#include <QTabWidget>

namespace fw {

QWidget* createTabControl(const res::DialogItemTemplate&, QWidget* client) {
    auto* tabs = new QTabWidget(client);
    tabs->setFocusPolicy(Qt::StrongFocus);
    tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabs->setUsesScrollButtons(false);
    return tabs;
}

// TCN_SELCHANGE for a change the user makes; CTabCtrl::SetCurSel blocks
// the signal, as TCM_SETCURSEL sends nothing.
void connectTabControl(HWND__& handle, Control& control) {
    const int id = control.id;
    // A screen reader meets the row of tabs, not the widget around it.
    auto* tabWidget = static_cast<QTabWidget*>(control.widget.data());
    tabWidget->tabBar()->setAccessibleName(tabWidget->accessibleName());
    QObject::connect(static_cast<QTabWidget*>(control.widget.data()), &QTabWidget::currentChanged, control.widget,
                     [&handle, id] {
                         NMHDR header{&handle, static_cast<UINT_PTR>(id), TCN_SELCHANGE};
                         handle.wnd.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
                     });
}

bool selectNextTab(HWND__& handle, bool forward) {
    for (Control& control : handle.controls()) {
        if (control.kind != ControlKind::TabControl || !control.navigationStop().visibleAndEnabled)
            continue;
        auto* tabs = static_cast<QTabWidget*>(control.widget.data());
        if (const std::optional<int> next = nextTab(tabs->currentIndex(), tabs->count(), forward))
            tabs->setCurrentIndex(*next);
        return true;
    }
    return false;
}

}  // namespace fw
