// SPDX-License-Identifier: MIT
// Runs the calculator window in the test process and drives it with real
// key and mouse events, as a user at the keyboard would.
#ifndef TESTS_PROGRAM_CALCULATORDRIVER_H
#define TESTS_PROGRAM_CALCULATORDRIVER_H

#include "BrenlocDlg.h"
#include "DialogDriver.h"
#include "ResourceFile.h"

#include <QString>

#include <functional>
#include <map>
#include <string>

class QLineEdit;

// The calculator's template as the program has it compiled in; no
// controls if it has none.
const fw::res::DialogTemplate& calculatorTemplate();

// Runs a fresh calculator window modally; body runs inside its loop once
// the window is shown and active. Returns the DoModal result, kLeftRunning
// where body leaves the window open.
INT_PTR runCalculator(const std::function<void(CWnd& window)>& body);

QLineEdit* field(CWnd& window, int id);

// Clicks the field, selects its text and types over it.
void typeInto(CWnd& window, int id, const QString& text);
// Clicks the field, selects its text and pastes over it with Ctrl+V.
void pasteInto(CWnd& window, int id, const QString& text);

// The text every field shows, by id (UTF-8).
std::map<int, std::string> fieldTexts(CWnd& window);

#endif
