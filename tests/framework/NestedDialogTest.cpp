// SPDX-License-Identifier: MIT
// A modal dialog opened from inside another's modal loop.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(NestedDialog, RunsItsOwnLoopOverTheBlockedOwnerAndReturnsToIt) {
    TestDlg outer;
    MainWindow main(outer);
    const INT_PTR result = runModal(outer, [&outer](CWnd& wnd) {
        wnd.SetDlgItemText(IDC_NAME, "kept");
        QWidget* outerWindow = fwtest::windowOf(&wnd);
        QWidget* nestedButton = fwtest::controlOf(&wnd, IDC_NESTED);
        nestedButton->setFocus(Qt::TabFocusReason);
        fwtest::whenModal([&](CWnd& inner) {
            EXPECT_EQ(fwtest::activeModalWnd(), &inner);
            QWidget* innerWindow = fwtest::windowOf(&inner);
            // Owned by the main window, which it blocks while it runs.
            EXPECT_EQ(innerWindow->parentWidget(), outerWindow);
            EXPECT_EQ(QApplication::activeModalWidget(), innerWindow);
            EXPECT_EQ(focused(), fwtest::controlOf(&inner, IDOK));
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Space);  // opens the nested dialog and returns when it ends
        EXPECT_EQ(outer.nestedResult, IDCANCEL);
        EXPECT_EQ(fwtest::activeModalWnd(), &outer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == nestedButton; }));
        char text[16];
        wnd.GetDlgItemText(IDC_NAME, text, sizeof text);
        EXPECT_STREQ(text, "kept");
        fwtest::whenModal([](CWnd& inner) { static_cast<CDialog&>(inner).EndDialog(IDOK); });
        press(Qt::Key_Return);  // the focused button again: another nested run
        EXPECT_EQ(outer.nestedResult, IDOK);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// The desktop minimising the owner (a task bar, a key of the window
// manager's) takes the nested dialog with it, whatever the window manager
// does with transients, and restoring the owner brings it back in front.
TEST(NestedDialog, GoesWithItsMinimisedOwnerAndComesBackWithIt) {
    TestDlg outer;
    MainWindow main(outer);
    runModal(outer, [](CWnd& wnd) {
        QWidget* outerWindow = fwtest::windowOf(&wnd);
        fwtest::controlOf(&wnd, IDC_NESTED)->setFocus(Qt::TabFocusReason);
        fwtest::whenModal([&](CWnd& inner) {
            QWidget* innerWindow = fwtest::windowOf(&inner);
            outerWindow->showMinimized();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !innerWindow->isVisible(); }));
            outerWindow->showNormal();
            EXPECT_TRUE(QTest::qWaitFor([&] { return innerWindow->isVisible(); }));
            EXPECT_FALSE(innerWindow->isMinimized());
            EXPECT_EQ(QApplication::activeModalWidget(), innerWindow);
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Space);
        press(Qt::Key_Escape);
    });
}

}  // namespace
