// SPDX-License-Identifier: MIT
// The drawn caption: dragging it moves the window, the minimised window's
// drag shows its icon, and the icons it shows come from WM_SETICON.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Caption, DraggingTheCaptionMovesTheWindow) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        QWidget* window = fwtest::windowOf(&wnd);
        QWidget* caption = fwtest::captionOf(&wnd);
        const QPoint start = window->pos();
        const QPoint grip = caption->rect().center();
        QTest::mousePress(caption, Qt::LeftButton, {}, grip);
        QTest::mouseMove(caption, grip + QPoint(30, 20));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, grip + QPoint(30, 20));
        EXPECT_EQ(window->pos() - start, QPoint(30, 20));
    });
}

TEST(Caption, DraggingTheMinimisedWindowShowsItsDragIcon) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        QWidget* caption = fwtest::captionOf(&wnd);
        ASSERT_TRUE(fwtest::setIconic(wnd, true));
        QTest::mousePress(caption, Qt::LeftButton, {}, caption->rect().center());
        EXPECT_EQ(caption->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(caption->cursor().pixmap().size(), QSize(32, 32));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, caption->rect().center());
        EXPECT_EQ(caption->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(fwtest::setIconic(wnd, false));
    });
}

TEST(Caption, SetIconShowsTheIconAndReturnsThePreviousOne) {
    TestDlg dialog;
    runModal(dialog, [&dialog](CWnd& wnd) {
        EXPECT_FALSE(fwtest::windowOf(&wnd)->windowIcon().isNull());
        EXPECT_EQ(wnd.SetIcon(nullptr, TRUE), dialog.icon);
        EXPECT_EQ(wnd.SetIcon(nullptr, FALSE), dialog.icon);
        EXPECT_TRUE(fwtest::windowOf(&wnd)->windowIcon().isNull());
        EXPECT_EQ(fwtest::windowOf(&wnd)->windowTitle(), QStringLiteral("Test Dialog"));
    });
}

}  // namespace
