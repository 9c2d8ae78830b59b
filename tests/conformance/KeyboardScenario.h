// SPDX-License-Identifier: MIT
// The keyboard scenarios that both realisations of the class library play
// on a program's window, run by run (the program's runs are in its
// ScenarioTarget.h: the calculator's, the gallery's), some keys typed ahead
// of the windows they open. After every key a driver reports, in one form for
// both, where the focus is, which windows are open, while it is open the
// system menu, and what the program's noted fields say and which of its
// drop-down lists are open; at the end the reported fields' texts and
// whether the window has ended.
#ifndef TESTS_CONFORMANCE_KEYBOARDSCENARIO_H
#define TESTS_CONFORMANCE_KEYBOARDSCENARIO_H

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
    LetterA,
    LetterE,
    Home,
    End,
    PageUp,
    PageDown,
    F4,
    AltDown,
    CtrlTab,
    CtrlShiftTab,
    AltA,
    AltE,
    AltR,
    AltS,
    AltT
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

inline const char* keyName(Key key) {
    static const char* const names[] = {"Tab",    "Shift+Tab", "Up",     "Down",      "Left",     "Right",
                                        "Enter",  "Space",     "Escape", "Alt+Space", "Alt+F4",   "1",
                                        "6",      "0",         "A",      "E",         "Home",     "End",
                                        "PageUp", "PageDown",  "F4",     "Alt+Down",  "Ctrl+Tab", "Ctrl+Shift+Tab",
                                        "Alt+A",  "Alt+E",     "Alt+R",  "Alt+S",     "Alt+T"};
    return names[static_cast<int>(key)];
}

// What the driver saw after a key, in the one form of the report.
struct Observation {
    int focusId = 0;                   // the focused control's id, 0 for none
    std::vector<std::string> windows;  // captions of the open windows, owner first
    std::vector<std::string> menu;     // the open system menu's items, "-" for a separator, " (grey)" marked
    std::vector<std::string> notes;    // the noted fields' texts, then "list ID open" for each open list
};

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
    for (const std::string& note : seen.notes)
        std::printf(" [%s]", note.c_str());
    std::printf("\n");
}

#endif
