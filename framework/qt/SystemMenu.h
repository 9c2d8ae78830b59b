// SPDX-License-Identifier: MIT
// The system menu: its standard items for a window's styles, their greying
// for the window's state, and the popup that shows it.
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
    // The standard items: all of them for a window with a minimise box,
    // maximise box or sizing border, otherwise only Move and Close.
    static void reset(CMenu& menu, DWORD style);
    // Greys Restore, Move, Size, Minimize and Maximize as the window's
    // styles and state allow, as the window system does before showing it.
    static void updateStates(CMenu& menu, DWORD style, bool minimized, bool maximized);
    // A popup of the menu, deleted when it closes; choose runs with the id
    // of the chosen item once the menu has gone.
    static QMenu* popup(const CMenu& menu, QWidget* parent, QPoint globalPos, std::function<void(UINT)> choose);
};

}  // namespace fw

#endif
