// SPDX-License-Identifier: MIT
// The designer's keyboard scenario, a run for each of its pages and for
// each way its inputs are reached: Tab and Shift+Tab over the whole window
// with the Pi's fields, the labels' mnemonics and typing into the fields
// they lead to, the topology changed with the arrows (which greys and
// ungreys fields, and so changes the tab order) and with its open list,
// and the row of tabs reached backwards from the start, its arrows turning
// to the steps page, whose field and list then take keys.
#ifndef TESTS_CONFORMANCE_DESIGNER_SCENARIOTARGET_H
#define TESTS_CONFORMANCE_DESIGNER_SCENARIOTARGET_H

#include "DesignerDlg.h"
#include "DesignerIds.h"
#include "KeyboardScenario.h"

using ScenarioDialog = CDesignerDlg;

// Each run starts the designer afresh on the Pi, with the focus on the
// drop-down list of topologies, its first tab stop, on the schematic page;
// Shift+Tab from there goes Close, Copy, Save and the tabs.
inline std::vector<KeyRun> keyboardScenario() {
    using K = Key;
    std::vector<K> walk(26, K::Tab);
    walk.insert(walk.end(), {K::ShiftTab, K::ShiftTab, K::ShiftTab, K::Escape});
    return {
        {"walk", walk},
        {"mnemonics",
         {K::AltA, K::Digit1, K::Digit0, K::AltS, K::Down, K::AltE, K::Digit1, K::AltR, K::Digit1, K::AltT, K::Escape}},
        {"topology", {K::Down, K::Down, K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::ShiftTab, K::Escape}},
        {"open-list", {K::F4, K::Down, K::Enter, K::AltDown, K::Up, K::Escape, K::Tab, K::Escape}},
        {"steps-page",
         {K::ShiftTab, K::ShiftTab, K::ShiftTab, K::ShiftTab, K::Right, K::Right, K::Right, K::Tab, K::Digit6, K::Tab,
          K::Down, K::Home, K::ShiftTab, K::ShiftTab, K::Left, K::Escape}},
    };
}

// The fields typed into, reported before a run's last key.
inline const std::vector<int>& reportedFields() {
    static const std::vector<int> ids = {IDC_ATTENUATION, IDC_COUNT, IDC_RATING, IDC_STEPS};
    return ids;
}

// Nothing is noted after each key: the results come from a search beside
// the window's thread, which ends when it ends.
inline const std::vector<int>& notedFields() {
    static const std::vector<int> none;
    return none;
}

inline const std::vector<int>& droppedLists() {
    static const std::vector<int> ids = {IDC_TOPOLOGY, IDC_SERIES, IDC_PARASITICS};
    return ids;
}

#endif
