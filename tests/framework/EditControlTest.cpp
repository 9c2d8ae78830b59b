// SPDX-License-Identifier: MIT
// The single-line edit field: the classic right-click menu with its grey
// states, and pastes that keep only the first line.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QLineEdit* edit(CWnd& wnd, int id) { return static_cast<QLineEdit*>(control(wnd, id)); }

// The menu a right click opens, as "text" or "text (grey)" per item.
std::vector<std::string> contextMenu(QLineEdit* field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return {};
    std::vector<std::string> items = fwtest::menuItems(menu);
    menu->close();
    return items;
}

TEST(EditControl, RightClickMenuIsTheClassicOneWithItsGreyStates) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        QLineEdit* name = edit(wnd, IDC_NAME);
        QGuiApplication::clipboard()->clear();
        EXPECT_EQ(contextMenu(name),
                  (std::vector<std::string>{"&Undo (grey)", "-", "Cu&t (grey)", "&Copy (grey)", "&Paste (grey)",
                                            "&Delete (grey)", "-", "Select &All (grey)"}));
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClicks(name, "12.5");
        name->setSelection(0, 2);
        EXPECT_EQ(contextMenu(name),
                  (std::vector<std::string>{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}));
        name->selectAll();
        const std::vector<std::string> all = contextMenu(name);
        ASSERT_EQ(all.size(), 8u);
        EXPECT_EQ(all.back(), "Select &All (grey)");
    });
}

TEST(EditControl, PastesKeepTheFirstLineOnly) {
    struct Case {
        QString clipboard;
        QString shown;
    };
    const Case cases[] = {{QStringLiteral("\n7"), QString()},
                          {QStringLiteral("12\r\n34"), QStringLiteral("12")},
                          {QStringLiteral("5.5\n"), QStringLiteral("5.5")},
                          {QStringLiteral("6"), QStringLiteral("6")}};
    TestDlg dialog;
    runModal(dialog, [&cases](CWnd& wnd) {
        QLineEdit* name = edit(wnd, IDC_NAME);
        for (const Case& c : cases) {
            QGuiApplication::clipboard()->setText(c.clipboard);
            name->clear();
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(name->text(), c.shown) << "Ctrl+V of " << c.clipboard.toStdString();
            name->clear();
            QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(name->text(), c.shown) << "Shift+Insert of " << c.clipboard.toStdString();
        }
    });
}

}  // namespace
