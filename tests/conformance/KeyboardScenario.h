// SPDX-License-Identifier: MIT
// The keyboard scenario that both realisations of the class library play on
// the calculator window: Tab and Shift+Tab through the whole window, arrows
// on the buttons, typing, Space and Enter on buttons and in a field, the
// About box, the system menu and its items' grey states, each way to end
// the window, and a key typed ahead while the About box opens. After every key a driver reports, in one form for both,
// where the focus is, which windows are open and, while it is open, the system menu; at the end the fields' texts and
// whether the window has ended.
#ifndef TESTS_CONFORMANCE_KEYBOARDSCENARIO_H
#define TESTS_CONFORMANCE_KEYBOARDSCENARIO_H

#include "resource.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

enum class Key {
    Tab,
    ShiftTab,
    Up,
    Down,
    Left,
    Right,
    Enter,
    Space,
    Escape,
    AltSpace,
    AltF4,
    Digit1,
    Digit6,
    Digit0,
    LetterA
};

// typedAhead: the keys, by index, typed 1 ms after the key before them, as a
// quick typist does, with no look at the windows in between: a key typed
// while the window the last one opens is not yet up belongs to that window.
struct KeyRun {
    const char* name;
    std::vector<Key> keys;
    std::vector<std::size_t> typedAhead = {};
};

inline bool isTypedAhead(const KeyRun& run, std::size_t at) {
    for (std::size_t index : run.typedAhead) {
        if (index == at)
            return true;
    }
    return false;
}

// The pause between a key and one typed ahead of it.
inline constexpr int kTypeAheadMs = 1;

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

inline const char* keyName(Key key) {
    static const char* const names[] = {"Tab",    "Shift+Tab", "Up",     "Down", "Left", "Right", "Enter", "Space",
                                        "Escape", "Alt+Space", "Alt+F4", "1",    "6",    "0",     "A"};
    return names[static_cast<int>(key)];
}

// What the driver saw after a key, in the one form of the report.
struct Observation {
    int focusId = 0;                   // the focused control's id, 0 for none
    std::vector<std::string> windows;  // captions of the open windows, owner first
    std::vector<std::string> menu;     // the open system menu's items, "-" for a separator, " (grey)" marked
};

// The texts of the calculator's fields, reported before a run's last key.
inline const std::vector<int>& reportedFields() {
    static const std::vector<int> ids = {IDC_R2_OUT,     IDC_R2_IN,    IDC_R1,       IDC_ATTEN_DB,
                                         IDC_INPUT_DBM,  IDC_PD_R2_IN, IDC_PD_R1,    IDC_PD_R2_OUT,
                                         IDC_OUTPUT_DBM, IDC_PD_TOTAL, IDC_INPUT_MW, IDC_ZO};
    return ids;
}

inline void reportRun(const char* name) { std::printf("run %s\n", name); }

inline void reportField(int id, const std::string& text) { std::printf("  field %d [%s]\n", id, text.c_str()); }

inline void reportEnd(bool ended) { std::printf("  %s\n", ended ? "ended" : "still open"); }

// What was seen at the start (label "start") and after each key but the
// last of a run, which is followed by the fields and the run's ending.
inline void reportStep(const char* label, const Observation& seen) {
    std::printf("  %-9s focus %5d windows", label, seen.focusId);
    for (const std::string& caption : seen.windows)
        std::printf(" [%s]", caption.c_str());
    if (!seen.menu.empty()) {
        std::printf(" menu");
        for (const std::string& item : seen.menu)
            std::printf(" [%s]", item.c_str());
    }
    std::printf("\n");
}

#endif
