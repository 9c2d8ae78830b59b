// SPDX-License-Identifier: MIT
// The gallery's controls with real key events on the Qt layer: the keys the
// classic dialog manager and controls take, and the notifications they send
// to the program, read from the line where the gallery shows its state.
#include "DialogDriver.h"
#include "FrameworkTesting.h"
#include "GalleryDlg.h"
#include "GalleryIds.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string state(CWnd& wnd) {
    char text[160];
    wnd.GetDlgItemText(IDC_GALLERY_STATE, text, sizeof text);
    return text;
}

int focusedId(CWnd& wnd) { return fwtest::focusedControlId(&wnd); }

struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int focus;          // the control with the focus after the key
    const char* state;  // the gallery's state line after it
};

void play(CWnd& wnd, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(focusedId(wnd), step.focus) << "key " << step.key;
        EXPECT_EQ(state(wnd), step.state) << "key " << step.key;
    }
}

constexpr auto kNone = Qt::NoModifier;

TEST(GalleryKeyboard, TabVisitsEachTabStopAndSetUpSendsNoNotification) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        EXPECT_EQ(focusedId(wnd), IDC_GALLERY_SERIES);
        EXPECT_EQ(state(wnd), "E24, Pi, unbalanced, row -1, view 0, 0 told");
        const std::vector<int> forward = {IDC_GALLERY_PI, IDC_GALLERY_BALANCED, IDC_GALLERY_RESULTS, IDC_GALLERY_TABS,
                                          IDOK,           IDC_GALLERY_SERIES};
        for (int id : forward) {
            press(Qt::Key_Tab);
            EXPECT_EQ(focusedId(wnd), id);
        }
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedId(wnd), IDOK);
    });
}

// The arrows move within the radio group and around it, checking each
// button they reach; a disabled button is passed over.
TEST(GalleryKeyboard, ArrowsCheckTheRadioButtonsOfTheirGroupAndSpaceTogglesTheCheckBox) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        press(Qt::Key_Tab);
        play(wnd, {
                      {Qt::Key_Down, kNone, IDC_GALLERY_TEE, "E24, T, unbalanced, row -1, view 0, 1 told"},
                      {Qt::Key_Right, kNone, IDC_GALLERY_BRIDGED, "E24, Bridged T, unbalanced, row -1, view 0, 2 told"},
                      {Qt::Key_Down, kNone, IDC_GALLERY_PI, "E24, Pi, unbalanced, row -1, view 0, 3 told"},
                      {Qt::Key_Up, kNone, IDC_GALLERY_BRIDGED, "E24, Bridged T, unbalanced, row -1, view 0, 4 told"},
                      {Qt::Key_Up, kNone, IDC_GALLERY_TEE, "E24, T, unbalanced, row -1, view 0, 5 told"},
                      {Qt::Key_Tab, kNone, IDC_GALLERY_BALANCED, "E24, T, unbalanced, row -1, view 0, 5 told"},
                      {Qt::Key_Space, kNone, IDC_GALLERY_BALANCED, "E24, T, balanced, row -1, view 0, 6 told"},
                      // Back into the group: its checked button takes the focus.
                      {Qt::Key_Backtab, Qt::ShiftModifier, IDC_GALLERY_TEE, "E24, T, balanced, row -1, view 0, 6 told"},
                      {Qt::Key_Down, kNone, IDC_GALLERY_PI, "E24, Pi, balanced, row -1, view 0, 7 told"},
                      {Qt::Key_Down, kNone, IDC_GALLERY_TEE, "E24, T, balanced, row -1, view 0, 8 told"},
                  });
        EXPECT_FALSE(control(wnd, IDC_GALLERY_BRIDGED)->isEnabled());
    });
}

// Each selection key tells the program, whether or not the selection moved;
// a typed letter goes to the next item that begins with it.
TEST(GalleryKeyboard, KeysChangeTheDropDownListsSelectionAndF4OrAltDownOpenIt) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        play(wnd, {
                      {Qt::Key_Down, kNone, IDC_GALLERY_SERIES, "E48, Pi, unbalanced, row -1, view 0, 1 told"},
                      {Qt::Key_End, kNone, IDC_GALLERY_SERIES, "E192, Pi, unbalanced, row -1, view 0, 2 told"},
                      {Qt::Key_Down, kNone, IDC_GALLERY_SERIES, "E192, Pi, unbalanced, row -1, view 0, 3 told"},
                      {Qt::Key_Home, kNone, IDC_GALLERY_SERIES, "E6, Pi, unbalanced, row -1, view 0, 4 told"},
                      {Qt::Key_Left, kNone, IDC_GALLERY_SERIES, "E6, Pi, unbalanced, row -1, view 0, 5 told"},
                      {Qt::Key_E, kNone, IDC_GALLERY_SERIES, "E12, Pi, unbalanced, row -1, view 0, 6 told"},
                      {Qt::Key_E, kNone, IDC_GALLERY_SERIES, "E24, Pi, unbalanced, row -1, view 0, 7 told"},
                  });
        auto* combo = static_cast<QComboBox*>(control(wnd, IDC_GALLERY_SERIES));
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(kNone), Qt::KeyboardModifiers(Qt::AltModifier)}) {
            press(modifiers == kNone ? Qt::Key_F4 : Qt::Key_Down, modifiers);
            EXPECT_TRUE(combo->view()->isVisible());
            // Open, each key selects at once; Enter or Escape (not the
            // dialog's) closes the list and keeps the selection.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::activePopupWidget(), modifiers == kNone ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_FALSE(combo->view()->isVisible());
        }
        EXPECT_EQ(state(wnd), "E96, Pi, unbalanced, row -1, view 0, 9 told");
    });
}

TEST(GalleryKeyboard, KeysMoveTheListsSelection) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        control(wnd, IDC_GALLERY_RESULTS)->setFocus(Qt::TabFocusReason);
        const int list = IDC_GALLERY_RESULTS;
        play(wnd, {
                      {Qt::Key_Down, kNone, list, "E24, Pi, unbalanced, row 0, view 0, 1 told"},
                      {Qt::Key_Down, kNone, list, "E24, Pi, unbalanced, row 1, view 0, 2 told"},
                      {Qt::Key_End, kNone, list, "E24, Pi, unbalanced, row 3, view 0, 3 told"},
                      {Qt::Key_Down, kNone, list, "E24, Pi, unbalanced, row 3, view 0, 3 told"},
                      {Qt::Key_Home, kNone, list, "E24, Pi, unbalanced, row 0, view 0, 4 told"},
                      {Qt::Key_PageDown, kNone, list, "E24, Pi, unbalanced, row 3, view 0, 5 told"},
                      {Qt::Key_PageUp, kNone, list, "E24, Pi, unbalanced, row 0, view 0, 6 told"},
                      {Qt::Key_Up, kNone, list, "E24, Pi, unbalanced, row 0, view 0, 6 told"},
                  });
    });
}

// Ctrl+Tab turns the views from wherever the focus is, which stays; on the
// tab control the arrows turn them too.
TEST(GalleryKeyboard, CtrlTabAndArrowsOnTheTabsChangeTheView) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        const int series = IDC_GALLERY_SERIES;
        play(wnd, {
                      {Qt::Key_Tab, Qt::ControlModifier, series, "E24, Pi, unbalanced, row -1, view 1, 1 told"},
                      {Qt::Key_Tab, Qt::ControlModifier, series, "E24, Pi, unbalanced, row -1, view 2, 2 told"},
                  });
        EXPECT_FALSE(control(wnd, IDC_GALLERY_PAGE)->isVisible());
        play(wnd, {
                      {Qt::Key_Tab, Qt::ControlModifier, series, "E24, Pi, unbalanced, row -1, view 0, 3 told"},
                      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, series,
                       "E24, Pi, unbalanced, row -1, view 2, 4 told"},
                  });
        control(wnd, IDC_GALLERY_TABS)->setFocus(Qt::TabFocusReason);
        play(wnd, {
                      {Qt::Key_Left, kNone, IDC_GALLERY_TABS, "E24, Pi, unbalanced, row -1, view 1, 5 told"},
                      {Qt::Key_Right, kNone, IDC_GALLERY_TABS, "E24, Pi, unbalanced, row -1, view 2, 6 told"},
                  });
        char page[32];
        wnd.GetDlgItemText(IDC_GALLERY_PAGE, page, sizeof page);
        EXPECT_STREQ(page, "Parts");
    });
}

// A click checks an auto radio button and unchecks the rest of its group;
// clicked again it stays checked, and tells the program each time.
TEST(GalleryMouse, ClicksCheckAutoRadioButtonsWithinTheirGroup) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        click(wnd, IDC_GALLERY_BRIDGED);
        EXPECT_EQ(state(wnd), "E24, Bridged T, unbalanced, row -1, view 0, 1 told");
        click(wnd, IDC_GALLERY_BRIDGED);
        EXPECT_EQ(state(wnd), "E24, Bridged T, unbalanced, row -1, view 0, 2 told");
        click(wnd, IDC_GALLERY_BALANCED);
        EXPECT_EQ(state(wnd), "E24, Bridged T, balanced, row -1, view 0, 3 told");
        // The mouse focuses the button without checking it first.
        EXPECT_EQ(focusedId(wnd), IDC_GALLERY_BALANCED);
    });
}

// A label's mnemonic goes to the next tab stop, a group box's too (into a
// radio group, its checked button), a check box's toggles it at once.
TEST(GalleryKeyboard, MnemonicsReachTheirControls) {
    CGalleryDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        press(Qt::Key_Tab);
        press(Qt::Key_Down);  // Tee
        play(wnd, {
                      {Qt::Key_R, Qt::AltModifier, IDC_GALLERY_RESULTS, "E24, T, unbalanced, row -1, view 0, 1 told"},
                      {Qt::Key_S, Qt::AltModifier, IDC_GALLERY_SERIES, "E24, T, unbalanced, row -1, view 0, 1 told"},
                      {Qt::Key_T, Qt::AltModifier, IDC_GALLERY_TEE, "E24, T, unbalanced, row -1, view 0, 1 told"},
                      {Qt::Key_A, Qt::AltModifier, IDC_GALLERY_BALANCED, "E24, T, balanced, row -1, view 0, 2 told"},
                  });
    });
}

}  // namespace
