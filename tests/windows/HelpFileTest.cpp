// SPDX-License-Identifier: MIT
// F1 with no help page beside the executable: the message names the file
// it looked for, brenloc.html under the name the program shipped as (the
// version resource's), not under whatever the executable is called now.
#include <windows.h>

#include "WinApp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string shownText;

// The text of a static control of the message box (its icon has none).
BOOL CALLBACK readStatic(HWND control, LPARAM) {
    char name[16] = {};
    char text[1024] = {};
    if (GetClassNameA(control, name, sizeof name) && lstrcmpiA(name, "Static") == 0 &&
        GetWindowTextA(control, text, sizeof text) > 0)
        shownText += text;
    return TRUE;
}

// Reads the message box's text as it opens, then closes it.
LRESULT CALLBACK readMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        EnumChildWindows(box, readStatic, 0);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(HelpFile, MissingPageIsNamedWithItsPath) {
    char exe[MAX_PATH] = {};
    std::string folder(exe, GetModuleFileNameA(nullptr, exe, MAX_PATH));
    folder.erase(folder.find_last_of("\\/") + 1);
    ASSERT_EQ(GetFileAttributesA((folder + "Brenloc.html").c_str()), INVALID_FILE_ATTRIBUTES);

    CWinApp app("Brenloc");
    const HHOOK hook = SetWindowsHookExA(WH_CBT, readMessageBox, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    app.OnHelp();
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(shownText, "The help file " + folder + "Brenloc.html was not found.");
}

}  // namespace
