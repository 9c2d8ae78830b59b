// SPDX-License-Identifier: MIT
// Runs the calculator window in the test process and drives it with real
// key and mouse events, as a user at the keyboard would.
#ifndef TESTS_PROGRAM_CALCULATORDRIVER_H
#define TESTS_PROGRAM_CALCULATORDRIVER_H

#include "BrenlocDlg.h"

#include <QString>

#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QWidget;

// What DoModal returns when the test body leaves the window open.
constexpr INT_PTR kLeftOpen = 4321;

// Runs a fresh calculator window modally; body runs inside its loop once
// the window is shown and active. Returns the DoModal result.
INT_PTR runCalculator(const std::function<void(CWnd& window)>& body);

QWidget* control(CWnd& window, int id);
QLineEdit* field(CWnd& window, int id);
QWidget* focusWidget();

// Clicks the field, selects its text and types over it.
void typeInto(CWnd& window, int id, const QString& text);
// Clicks the field, selects its text and pastes over it with Ctrl+V.
void pasteInto(CWnd& window, int id, const QString& text);
void click(CWnd& window, int id);

// The text every field shows, by id (UTF-8).
std::map<int, std::string> fieldTexts(CWnd& window);

#endif
