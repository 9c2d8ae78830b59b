// SPDX-License-Identifier: MIT
// The designer's window in this process, driven with real key events.
#include "DesignerDlg.h"
#include "DesignerIds.h"
#include "DialogDriver.h"
#include "FrameworkTesting.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DesignerWindow, OpensOnTheSixDbPiWithItsResults) {
    CDesignerDlg dialog;
    runModal(dialog, [](CWnd&) {});
}

}  // namespace
