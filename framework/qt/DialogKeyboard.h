// SPDX-License-Identifier: MIT
// The dialog manager's keyboard interface, on the dialog window and each of
// its controls: Tab and Shift+Tab over the tab stops in template order
// (Ctrl+Tab turns a tab control's page instead, as a property sheet does),
// Enter for the default command or the focused push button, Escape for
// IDCANCEL, Alt+Space for the system menu, Alt+F4 to close and F1 for help.
// Space on a push button presses it through the button itself; the arrow
// keys, except in edit fields, drop-down lists, lists and tab controls, which
// take them, move the focus within the control's group.
#ifndef FRAMEWORK_DIALOGKEYBOARD_H
#define FRAMEWORK_DIALOGKEYBOARD_H

#include "AfxTypes.h"

#include <QObject>

class QKeyEvent;
struct HWND__;

namespace fw {

struct Control;

class DialogKeyboard : public QObject {
public:
    explicit DialogKeyboard(HWND__& handle);
    // Watches the widget's key and focus events.
    void watch(QObject* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    bool handleIconKey(const QKeyEvent& key);
    bool handleMenuModeKey(const QKeyEvent& key);
    bool pressEnter();
    bool pressEscape();
    bool pressF1();
    bool pressArrow(int key);
    bool sysCommand(UINT command, LPARAM lParam = 0);
    void moveFocus(bool forward);
    void moveInGroup(const Control& current, bool forward);

    HWND__& m_handle;
};

}  // namespace fw

#endif
