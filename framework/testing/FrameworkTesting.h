// SPDX-License-Identifier: MIT
// Support for tests and benchmarks, in a library of its own that the program
// never links: the toolkit widgets behind the framework's windows, the
// running modal dialogs, the system menu popup, and an application object
// set up as the entry point sets it up, so that a test can drive dialogs
// with real key and mouse events.
#ifndef FRAMEWORK_FRAMEWORKTESTING_H
#define FRAMEWORK_FRAMEWORKTESTING_H

#include "Framework.h"

#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QApplication;
class QMenu;
class QWidget;

namespace fwtest {

// A QApplication with the framework's style, palette and font, as the
// entry point makes it; InitInstance is not called.
std::unique_ptr<QApplication> createApplication(int& argc, char** argv);

// The top-level widget of a window, its client area, its drawn caption and
// a child control; nullptr when there is none.
QWidget* windowOf(const CWnd* wnd);
QWidget* clientOf(const CWnd* wnd);
QWidget* captionOf(const CWnd* wnd);
QWidget* controlOf(const CWnd* wnd, int id);
// Every control of a window in template order: its id, kind ("button",
// "edit", "static" for text, "picture" for a bitmap or icon, "check",
// "radio", "group", "combo" for a drop-down list, "list", "tab", "drawn"
// for an owner-drawn static, "other"),
// rectangle in client coordinates and widget.
struct ControlGeometry {
    int id;
    const char* kind;
    QRect rect;
    QWidget* widget;
};
std::vector<ControlGeometry> controlGeometry(const CWnd* wnd);
// The id of the window's control that has the focus; 0 when none has.
int focusedControlId(const CWnd* wnd);
// Where the caption shows its icon (SC_MOUSEMENU), minimise box
// (SC_MINIMIZE) or close box (SC_CLOSE), in caption coordinates.
QRect captionBoxRect(const CWnd* wnd, UINT command);

// The innermost running modal dialog, and its top-level widget; all that
// run, the outermost first.
CWnd* activeModalWnd();
std::vector<CWnd*> runningModalWnds();
QWidget* activeModalDialog();

// Queues a callback for the next modal loop that starts: it runs inside
// that loop once the dialog is shown and active. Callbacks queued together
// serve nested loops in the order the loops start.
void whenModal(std::function<void(CWnd& dialog)> callback);

// The system menu popup the window has open, or nullptr.
QMenu* systemMenuPopup(const CWnd* wnd);
// A menu's items as text: "-" for a separator, " (grey)" after the text of
// a disabled item.
std::vector<std::string> menuItems(const QMenu* menu);

// Minimises or restores the window through its system commands and waits
// until IsIconic() says so; FALSE if it never does.
bool setIconic(CWnd& wnd, bool iconic);

}  // namespace fwtest

#endif
