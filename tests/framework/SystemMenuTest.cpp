// SPDX-License-Identifier: MIT
// The system menu: the three ways to open the menu,
// its items and their states, appended items reaching the message map
// through WM_SYSCOMMAND, and the default handling of the standard items.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item {
    std::string text;  // empty for a separator
    bool enabled;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << '"' << item.text << '"' << (item.enabled ? "" : " (grey)");
}

std::vector<Item> itemsOf(const QMenu* menu) {
    std::vector<Item> items;
    for (const QAction* action : menu->actions())
        items.push_back({action->isSeparator() ? std::string() : action->text().toStdString(), action->isEnabled()});
    return items;
}

QAction* actionNamed(const QMenu* menu, const char* text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String(text))
            return action;
    }
    return nullptr;
}

TEST(SystemMenu, OpensFromIconRightClickAndAltSpaceWithItsItemsAndStates) {
    struct Opening {
        const char* name;
        std::function<void(CWnd&)> open;
    };
    const Opening openings[] = {
        {"Alt+Space", [](CWnd&) { press(Qt::Key_Space, Qt::AltModifier); }},
        {"right click on the caption",
         [](CWnd& wnd) { clickCaption(wnd, fwtest::captionOf(&wnd)->rect().center(), Qt::RightButton); }},
        {"click on the caption icon", [](CWnd& wnd) { clickCaptionBox(wnd, SC_MOUSEMENU); }},
    };
    const std::vector<Item> expected = {{"&Restore", false},      {"&Move", true},      {"&Size", false},
                                        {"Mi&nimize", true},      {"Ma&ximize", false}, {"", true},
                                        {"&Close\tAlt+F4", true}, {"", true},           {"&Test Item", true}};
    for (const Opening& opening : openings) {
        TestDlg dialog;
        const INT_PTR result = runModal(dialog, [&](CWnd& wnd) {
            opening.open(wnd);
            QMenu* menu = fwtest::systemMenuPopup(&wnd);
            ASSERT_NE(menu, nullptr) << opening.name;
            EXPECT_EQ(itemsOf(menu), expected) << opening.name;
            QAction* appended = actionNamed(menu, "&Test Item");
            ASSERT_NE(appended, nullptr);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(appended).center());
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return !dialog.sysCommands.empty() && dialog.sysCommands.back() == IDM_TEST_ITEM;
            })) << opening.name;
        });
        EXPECT_EQ(result, kLeftRunning) << opening.name;
    }
}

// Escape closes a menu opened from the keyboard but leaves the window in
// menu mode: the next Escape only leaves the mode, the one after that is the
// dialog's again.
TEST(SystemMenu, EscapeFromTheKeyboardMenuLeavesMenuModeFirst) {
    TestDlg dialog;
    const INT_PTR result = runModal(dialog, [&dialog](CWnd& wnd) {
        press(Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = fwtest::systemMenuPopup(&wnd);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&wnd] { return fwtest::systemMenuPopup(&wnd) == nullptr; }));
        press(Qt::Key_Down);  // opens the menu again
        ASSERT_NE(fwtest::systemMenuPopup(&wnd), nullptr);
        QTest::keyClick(fwtest::systemMenuPopup(&wnd), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&wnd] { return fwtest::systemMenuPopup(&wnd) == nullptr; }));
        press(Qt::Key_Escape);
        EXPECT_EQ(fwtest::activeModalWnd(), &dialog);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// The first click opens the menu, which then takes the mouse; the second
// click on the icon closes the window as Cancel does.
TEST(SystemMenu, DoubleClickOnTheCaptionIconCloses) {
    TestDlg dialog;
    const INT_PTR result = runModal(dialog, [](CWnd& wnd) {
        QWidget* caption = fwtest::captionOf(&wnd);
        const QPoint icon = fwtest::captionBoxRect(&wnd, SC_MOUSEMENU).center();
        clickCaption(wnd, icon);
        const QPointer<QMenu> menu = fwtest::systemMenuPopup(&wnd);
        ASSERT_NE(menu, nullptr);
        QTest::mousePress(menu, Qt::LeftButton, {}, menu->mapFromGlobal(caption->mapToGlobal(icon)));
        EXPECT_TRUE(menu.isNull() || !menu->isVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(SystemMenu, DialogWithoutBoxesHasOnlyMoveAndClose) {
    CDialog small(IDD_SMALL);
    runModal(small, [](CWnd& wnd) {
        EXPECT_TRUE(fwtest::captionBoxRect(&wnd, SC_MOUSEMENU).isEmpty());  // no icon set
        EXPECT_TRUE(fwtest::captionBoxRect(&wnd, SC_MINIMIZE).isEmpty());
        press(Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = fwtest::systemMenuPopup(&wnd);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(itemsOf(menu), (std::vector<Item>{{"&Move", true}, {"", true}, {"&Close\tAlt+F4", true}}));
    });
}

TEST(SystemMenu, CloseFromTheMenuEndsTheDialogWithIdCancel) {
    TestDlg dialog;
    const INT_PTR result = runModal(dialog, [&dialog](CWnd& wnd) {
        press(Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = fwtest::systemMenuPopup(&wnd);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_C);  // the item's mnemonic
        EXPECT_TRUE(QTest::qWaitFor(
            [&dialog] { return !dialog.sysCommands.empty() && dialog.sysCommands.back() == SC_CLOSE; }));
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(SystemMenu, MinimiseBoxAndRestoreGoThroughTheMapToTheDefaultHandling) {
    TestDlg dialog;
    runModal(dialog, [&dialog](CWnd& wnd) {
        clickCaptionBox(wnd, SC_MINIMIZE);
        EXPECT_EQ(dialog.sysCommands.back(), static_cast<UINT>(SC_MINIMIZE));
        EXPECT_TRUE(wnd.IsIconic());
        wnd.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');
        QMenu* menu = fwtest::systemMenuPopup(&wnd);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(actionNamed(menu, "&Restore")->isEnabled());
        EXPECT_FALSE(actionNamed(menu, "Mi&nimize")->isEnabled());
        actionNamed(menu, "&Restore")->trigger();
        menu->close();
        EXPECT_TRUE(QTest::qWaitFor([&wnd] { return !wnd.IsIconic(); }));
        EXPECT_EQ(dialog.sysCommands.back(), static_cast<UINT>(SC_RESTORE));
    });
}

TEST(SystemMenu, MoveFromTheMenuMovesWithTheArrowKeys) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        QWidget* window = fwtest::windowOf(&wnd);
        const QPoint start = window->pos();
        press(Qt::Key_Space, Qt::AltModifier);
        QTest::keyClick(fwtest::systemMenuPopup(&wnd), Qt::Key_M);
        ASSERT_TRUE(QTest::qWaitFor([&wnd] { return fwtest::systemMenuPopup(&wnd) == nullptr; }));
        QTest::qWait(10);  // the command follows once the menu has gone
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_EQ(window->pos() - start, QPoint(16, 8));
        press(Qt::Key_Left);  // the move has ended: keys go to the controls again
        EXPECT_EQ(window->pos() - start, QPoint(16, 8));
    });
}

}  // namespace
