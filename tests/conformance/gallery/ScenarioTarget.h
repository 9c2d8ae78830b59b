// SPDX-License-Identifier: MIT
// The gallery's keyboard scenario: one run for each rule of the dialog
// manager's keyboard and each control's own keys. Tab and Shift+Tab over the
// tab stops; the arrows in the radio group, which check what they reach,
// and Space on the check box, whose notification greys a radio button; the
// drop-down list's Up, Down, Home, End, a typed letter, F4 and Alt+Down,
// and its keys while open;
// the list's Up, Down, Home, End and Page keys; Ctrl+Tab and the arrows on
// the tabs; the labels', group box's, check box's and radio button's
// mnemonics; and Enter on the default button. After every key the gallery's
// state line and page line are noted, and whether its list is open.
#ifndef TESTS_CONFORMANCE_GALLERY_SCENARIOTARGET_H
#define TESTS_CONFORMANCE_GALLERY_SCENARIOTARGET_H

#include "GalleryDlg.h"
#include "GalleryIds.h"
#include "KeyboardScenario.h"

using ScenarioDialog = CGalleryDlg;

// Each run starts the gallery afresh with the focus on the drop-down list,
// its first tab stop; the others are the group's Pi, Balanced, the list,
// the tabs and Close. Every run ends the window with its last key.
inline std::vector<KeyRun> keyboardScenario() {
    using K = Key;
    return {
        {"tab-walk", {K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::ShiftTab, K::ShiftTab, K::Escape}},
        {"radio-group",
         {K::Tab, K::Down, K::Right, K::Down, K::Up, K::Up, K::Tab, K::Space, K::ShiftTab, K::Down, K::Down,
          K::Escape}},
        {"drop-down",
         {K::Down, K::End, K::Down, K::Home, K::Up, K::LetterE, K::LetterE, K::F4, K::Escape, K::AltDown, K::Escape,
          K::Escape}},
        {"open-list", {K::F4, K::Down, K::Down, K::Enter, K::AltDown, K::Up, K::Escape, K::Escape}},
        {"list", {K::AltR, K::Down, K::Down, K::End, K::Down, K::Home, K::PageDown, K::PageUp, K::Up, K::Escape}},
        {"tabs",
         {K::CtrlTab, K::CtrlTab, K::CtrlTab, K::CtrlShiftTab, K::Tab, K::Tab, K::Tab, K::Tab, K::Left, K::Right,
          K::Escape}},
        {"mnemonics", {K::Tab, K::Down, K::AltR, K::AltS, K::AltT, K::AltE, K::AltA, K::Escape}},
        {"enter-on-close", {K::Tab, K::Space, K::Enter}},
    };
}

inline const std::vector<int>& reportedFields() {
    static const std::vector<int> ids = {IDC_GALLERY_STATE, IDC_GALLERY_PAGE};
    return ids;
}

inline const std::vector<int>& notedFields() { return reportedFields(); }

inline const std::vector<int>& droppedLists() {
    static const std::vector<int> ids = {IDC_GALLERY_SERIES};
    return ids;
}

#endif
