// SPDX-License-Identifier: MIT
// The classic dialog keyboard with real key events: initial focus, Tab
// order, selection on Tab, Enter, Space, Escape, and how DoModal ends.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DialogKeyboard, FocusStartsOnTheFirstTabStopAndTabSkipsDisabledControls) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        EXPECT_EQ(focused(), control(wnd, IDC_NAME));
        // Template order, without the disabled edit and button, around again.
        const std::vector<int> forward = {IDOK, IDCANCEL, IDC_COUNT, IDC_NESTED, IDC_AMOUNT, IDC_NAME, IDOK};
        for (int id : forward) {
            press(Qt::Key_Tab);
            EXPECT_EQ(focused(), control(wnd, id)) << "Tab to " << id;
        }
        const std::vector<int> backward = {IDC_NAME, IDC_AMOUNT, IDC_NESTED};
        for (int id : backward) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(focused(), control(wnd, id)) << "Shift+Tab to " << id;
        }
    });
}

TEST(DialogKeyboard, ArrowsOnAButtonMoveWithinItsGroup) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        control(wnd, IDOK)->setFocus(Qt::TabFocusReason);
        // The group runs from the "Under" label to the end: the disabled
        // button is passed over, a static takes the focus as any control
        // does, and it wraps around.
        const std::vector<std::pair<Qt::Key, int>> moves = {
            {Qt::Key_Down, IDCANCEL}, {Qt::Key_Right, IDC_COUNT}, {Qt::Key_Up, IDCANCEL},
            {Qt::Key_Left, IDOK},     {Qt::Key_Up, IDC_UNDER},    {Qt::Key_Up, IDC_AMOUNT},
        };
        for (const auto& [key, id] : moves) {
            press(key);
            EXPECT_EQ(focused(), control(wnd, id)) << "arrow " << key << " to " << id;
        }
        // In an edit the arrows move the cursor, not the focus.
        press(Qt::Key_Down);
        EXPECT_EQ(focused(), control(wnd, IDC_AMOUNT));
    });
}

TEST(DialogKeyboard, TabbingIntoAnEditSelectsAllOfItsText) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        wnd.SetDlgItemText(IDC_AMOUNT, "12.5");
        auto* amount = static_cast<QLineEdit*>(control(wnd, IDC_AMOUNT));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), amount);
        EXPECT_EQ(amount->selectedText(), QStringLiteral("12.5"));
        QTest::keyClicks(amount, "7");  // typing replaces the selection
        EXPECT_EQ(amount->text(), QStringLiteral("7"));
    });
}

TEST(DialogKeyboard, AltWithALetterNoMnemonicTakesTypesNothing) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        wnd.SetDlgItemText(IDC_AMOUNT, "12");
        auto* amount = static_cast<QLineEdit*>(control(wnd, IDC_AMOUNT));
        amount->setFocus(Qt::MouseFocusReason);
        amount->end(false);
        press(Qt::Key_Q, Qt::AltModifier);
        press(Qt::Key_3);
        EXPECT_EQ(amount->text(), QStringLiteral("123"));
        EXPECT_EQ(focused(), amount);
    });
}

// The default frame is the black line around the button's raised edge; an
// ordinary button's top edge is its white highlight.
bool drawsDefaultFrame(QWidget* button) {
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.width() / 2, 0) == QColor(0, 0, 0) &&
           image.pixelColor(image.width() / 2, 1) == QColor(255, 255, 255);
}

TEST(DialogKeyboard, FocusedPushButtonShowsTheDefaultFrame) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        auto* ok = static_cast<QPushButton*>(control(wnd, IDOK));
        auto* count = static_cast<QPushButton*>(control(wnd, IDC_COUNT));
        EXPECT_TRUE(ok->isDefault());  // focus on an edit: the default button
        EXPECT_TRUE(drawsDefaultFrame(ok));
        EXPECT_FALSE(drawsDefaultFrame(count));
        count->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(count->isDefault());
        EXPECT_FALSE(ok->isDefault());
        EXPECT_TRUE(drawsDefaultFrame(count));
        EXPECT_FALSE(drawsDefaultFrame(ok));
        control(wnd, IDC_NAME)->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(count->isDefault());
        EXPECT_TRUE(drawsDefaultFrame(ok));
        EXPECT_FALSE(ok->autoDefault());
    });
}

TEST(DialogKeyboard, EnterAndSpaceOnAFocusedButtonPressIt) {
    TestDlg dialog;
    const INT_PTR result = runModal(dialog, [&dialog](CWnd& wnd) {
        control(wnd, IDC_COUNT)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(dialog.countClicks, 3);
        EXPECT_EQ(focused(), control(wnd, IDC_COUNT));
    });
    EXPECT_EQ(result, kLeftRunning);  // none of them ended the dialog
}

struct Ending {
    const char* name;
    std::function<void(CWnd&)> act;
    INT_PTR result;
};

TEST(DialogKeyboard, EachWayOfEndingGivesItsResultAndModifiedEscapeLeavesItOpen) {
    const Ending endings[] = {
        {"Enter in an edit sends the default button's IDOK", [](CWnd&) { press(Qt::Key_Return); }, IDOK},
        {"Enter on the focused Cancel button",
         [](CWnd& wnd) {
             control(wnd, IDCANCEL)->setFocus(Qt::TabFocusReason);
             press(Qt::Key_Return);
         },
         IDCANCEL},
        {"Space on the focused OK button",
         [](CWnd& wnd) {
             control(wnd, IDOK)->setFocus(Qt::TabFocusReason);
             press(Qt::Key_Space);
         },
         IDOK},
        {"Escape", [](CWnd&) { press(Qt::Key_Escape); }, IDCANCEL},
        {"Shift+Escape is no Escape", [](CWnd&) { press(Qt::Key_Escape, Qt::ShiftModifier); }, kLeftRunning},
        {"Ctrl+Escape is no Escape", [](CWnd&) { press(Qt::Key_Escape, Qt::ControlModifier); }, kLeftRunning},
        {"Alt+F4", [](CWnd&) { press(Qt::Key_F4, Qt::AltModifier); }, IDCANCEL},
        {"close box", [](CWnd& wnd) { clickCaptionBox(wnd, SC_CLOSE); }, IDCANCEL},
        {"a click on OK", [](CWnd& wnd) { click(wnd, IDOK); }, IDOK},
    };
    for (const Ending& ending : endings) {
        TestDlg dialog;
        EXPECT_EQ(runModal(dialog, ending.act), ending.result) << ending.name;
    }
}

TEST(DialogKeyboard, PressingOnTheCloseBoxAndLeavingItDoesNotClose) {
    TestDlg dialog;
    const INT_PTR result = runModal(dialog, [](CWnd& wnd) {
        QWidget* caption = fwtest::captionOf(&wnd);
        const QRect box = fwtest::captionBoxRect(&wnd, SC_CLOSE);
        QTest::mousePress(caption, Qt::LeftButton, {}, box.center());
        QTest::mouseMove(caption, QPoint(box.left() - 40, box.center().y()));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(box.left() - 40, box.center().y()));
    });
    EXPECT_EQ(result, kLeftRunning);
}

TEST(DialogKeyboard, EndDialogDuringInitialisationSkipsTheLoop) {
    struct EndsAtOnce : CDialog {
        EndsAtOnce() : CDialog(IDD_SMALL) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            EndDialog(77);
            return TRUE;
        }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), 77);
}

}  // namespace
