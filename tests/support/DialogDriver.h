// SPDX-License-Identifier: MIT
// Runs a dialog of the framework in the test process and drives it with
// real key and mouse events, as a user at the keyboard and mouse would.
#ifndef TESTS_SUPPORT_DIALOGDRIVER_H
#define TESTS_SUPPORT_DIALOGDRIVER_H

#include "Framework.h"

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;

// What DoModal returns when the test body leaves the dialog running.
constexpr INT_PTR kLeftRunning = 1234;

// Runs the dialog modally; body runs inside its loop once the dialog is
// shown and active. Returns the DoModal result.
INT_PTR runModal(CDialog& dialog, const std::function<void(CWnd&)>& body);

QWidget* control(CWnd& wnd, int id);
QWidget* focused();

// A key to the widget that has the focus, or to the running dialog.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A mouse click on a control.
void click(CWnd& wnd, int id);
// A mouse click on the drawn caption, at a point of it or on one of its
// boxes: the icon (SC_MOUSEMENU), minimise (SC_MINIMIZE) or close (SC_CLOSE).
void clickCaption(CWnd& wnd, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void clickCaptionBox(CWnd& wnd, UINT box);

#endif
