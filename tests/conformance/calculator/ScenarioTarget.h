// SPDX-License-Identifier: MIT
// The calculator's keyboard scenario: Tab and Shift+Tab through the whole
// window, arrows on the buttons, typing, Space and Enter on buttons and in a
// field, the About box, the system menu and its items' grey states, each way
// to end the window, and a key typed ahead while the About box opens.
#ifndef TESTS_CONFORMANCE_CALCULATOR_SCENARIOTARGET_H
#define TESTS_CONFORMANCE_CALCULATOR_SCENARIOTARGET_H

#include "BrenlocDlg.h"
#include "KeyboardScenario.h"
#include "resource.h"

using ScenarioDialog = CBrenlocDlg;

// Each run starts the calculator afresh; the focus starts on Exit, and the
// window's 15 tab stops go Exit, About, Atten > Res Values, the fields
// IDC_R2_OUT, IDC_R2_IN, IDC_R1, IDC_ATTEN_DB, IDC_INPUT_DBM, IDC_PD_R1,
// IDC_PD_R2_IN, IDC_PD_R2_OUT, IDC_OUTPUT_DBM, IDC_PD_TOTAL, Res Values >
// Atten and IDC_ZO.
inline std::vector<KeyRun> keyboardScenario() {
    using K = Key;
    std::vector<K> walk(15, K::Tab);
    walk.insert(walk.end(), {K::ShiftTab, K::ShiftTab, K::ShiftTab, K::Tab, K::Tab, K::Tab, K::Right, K::Down, K::Left,
                             K::Up, K::Up, K::Escape});
    return {
        {"walk", walk},
        {"design",
         {K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Digit6, K::Tab, K::Digit1, K::Digit0, K::Tab,   K::Tab,
          K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Tab,    K::Tab, K::Space,  K::Enter,  K::Escape}},
        {"about-and-menu",
         {K::Tab, K::Enter, K::Tab, K::Escape, K::AltSpace, K::Escape, K::Escape, K::AltSpace, K::Up, K::Enter,
          K::Enter, K::AltF4}},
        {"enter-in-a-field", {K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::Digit6, K::Enter}},
        {"enter-on-exit", {K::Enter}},
        // Escape typed while About opens closes the box, not the window.
        {"typed-ahead", {K::Tab, K::Enter, K::Escape, K::Escape}, {2}},
    };
}

// The texts of the calculator's fields, reported before a run's last key.
inline const std::vector<int>& reportedFields() {
    static const std::vector<int> ids = {IDC_R2_OUT,     IDC_R2_IN,    IDC_R1,       IDC_ATTEN_DB,
                                         IDC_INPUT_DBM,  IDC_PD_R2_IN, IDC_PD_R1,    IDC_PD_R2_OUT,
                                         IDC_OUTPUT_DBM, IDC_PD_TOTAL, IDC_INPUT_MW, IDC_ZO};
    return ids;
}

// Nothing is noted after each key: the calculator's transcript shows focus,
// windows and menus only.
inline const std::vector<int>& notedFields() {
    static const std::vector<int> none;
    return none;
}
inline const std::vector<int>& droppedLists() { return notedFields(); }

#endif
