// SPDX-License-Identifier: MIT
// brenloc-pad on a console: a file named in Greek and Chinese reaches the
// program whole through its wide command line, and the line naming it
// reads as typed on the console, whatever the console's code page.
#include <windows.h>

#include "StandardStreams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The console's text, row by row from the top, trailing blanks kept.
std::wstring consoleText(HANDLE console) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info))
        return {};
    std::wstring text(static_cast<std::size_t>(info.dwSize.X) * (info.dwCursorPosition.Y + 1), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
    text.resize(read);
    return text;
}

// A console of the test's own, in the code page of a Western console,
// where neither script has a place; its handle may be inherited.
HANDLE freshConsole() {
    FreeConsole();
    if (!AllocConsole())
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherited, OPEN_EXISTING, 0, nullptr);
    SetConsoleOutputCP(850);
    return console;
}

TEST(PadConsole, FileNameInAnyScriptReadsAsTyped) {
    const HANDLE console = freshConsole();
    ASSERT_NE(console, INVALID_HANDLE_VALUE);

    const std::wstring folder = L"\u03A9 \u6E2C\u8A66";
    std::wstring command =
        L"\"" BRENLOC_PAD_EXE_W L"\" design 10 --touchstone \"C:\\nowhere\\" + folder + L"\\pad.s2p\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = console;
    startup.hStdError = console;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    const std::wstring shown = consoleText(console);
    CloseHandle(console);
    FreeConsole();
    EXPECT_EQ(status, 1u);
    // The one line names the file, its folder's name whole.
    const std::size_t line = shown.find(L"brenloc-pad: --touchstone: cannot write ");
    ASSERT_NE(line, std::wstring::npos) << "the console shows " << shown.size() << " characters";
    EXPECT_NE(shown.find(folder, line), std::wstring::npos);
}

// Text reaches the console in pieces that may split a character: each
// character is shown whole once its last byte has come, and one cut short
// at the end as U+FFFD.
TEST(PadConsole, CharactersSplitBetweenWritesShowWhole) {
    const HANDLE console = freshConsole();
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    const HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, console);
    {
        StandardStream out(stdout);
        // Ω (2 bytes), 測 (3) and 😀 (4, a surrogate pair) cut after each
        // of their first bytes, then a lead byte with nothing after it.
        for (const char* piece : {"a\xCE", "\xA9\xE6", "\xB8", "\xAC\xF0\x9F", "\x98\x80z", "\xE8"})
            ASSERT_TRUE(out.Write(piece));
        ASSERT_TRUE(out.Flush());
    }
    SetStdHandle(STD_OUTPUT_HANDLE, saved);
    const std::wstring shown = consoleText(console);
    CloseHandle(console);
    FreeConsole();
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(L' ') + 1), L"a\u03A9\u6E2C\U0001F600z\uFFFD");
}

}  // namespace
