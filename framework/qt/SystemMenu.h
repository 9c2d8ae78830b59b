// SPDX-License-Identifier: MIT
// The popup that shows a window's system menu; its items and their grey
// states follow SystemMenuRules.
#ifndef FRAMEWORK_SYSTEMMENU_H
#define FRAMEWORK_SYSTEMMENU_H

#include "Wnd.h"

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

namespace fw {

class SystemMenu {
public:
    // A popup of the menu, deleted when it closes; choose runs with the id
    // of the chosen item once the menu has gone.
    static QMenu* popup(const CMenu& menu, QWidget* parent, QPoint globalPos, std::function<void(UINT)> choose);
};

}  // namespace fw

#endif
