// SPDX-License-Identifier: MIT
// The drawing tests' dialog (tests/framework) on the window system itself:
// a save through the common save dialog to a Greek file name, the text
// copied to the clipboard and pasted back, messages posted from a worker
// thread and timer ticks. A driver thread plays the user.
#include "DrawingDialog.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr DWORD kPatienceMs = 20000;

bool waitFor(const std::function<bool()>& condition) {
    for (DWORD waited = 0; waited < kPatienceMs; waited += 20) {
        if (condition())
            return true;
        Sleep(20);
    }
    return false;
}

struct Found {
    HWND except;
    HWND window;
};

BOOL CALLBACK findDialogBox(HWND window, LPARAM found) {
    auto& result = *reinterpret_cast<Found*>(found);
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (window != result.except && IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0) {
        result.window = window;
        return FALSE;
    }
    return TRUE;
}

// A visible dialog box of the thread other than the given one.
HWND otherDialogBox(DWORD thread, HWND except) {
    Found found{except, nullptr};
    EnumThreadWindows(thread, findDialogBox, reinterpret_cast<LPARAM>(&found));
    return found.window;
}

std::string itemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Runs the dialog modally in this thread and the driver in another, with
// the dialog's window once it shows; the driver ends the dialog.
void runDriven(CDrawingDialog& dialog, const std::function<void(HWND)>& driver) {
    const DWORD thread = GetCurrentThreadId();
    std::thread player([&] {
        HWND window = nullptr;
        ASSERT_TRUE(waitFor([&] { return (window = otherDialogBox(thread, nullptr)) != nullptr; }));
        driver(window);
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    player.join();
}

std::wstring temporaryFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

std::string utf8(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

TEST(DrawingOnWindows, SavesToAGreekNameThroughTheSaveDialogAndPastesTheClipboardBack) {
    const std::wstring stem = temporaryFolder() + L"\u0395\u03be\u03b1\u03c3\u03b8\u03b5\u03bd\u03b7\u03c4\u03ae\u03c2";
    const std::wstring saved = stem + L".txt";
    DeleteFileW(saved.c_str());
    CDrawingDialog dialog;
    // Offered without an extension: the dialog adds the default one.
    dialog.offeredName = utf8(stem);
    runDriven(dialog, [&](HWND window) {
        SetDlgItemTextA(window, IDC_PASTE, "6 dB pad, 10 dBm in");
        PostMessageA(GetDlgItem(window, IDC_SAVE), BM_CLICK, 0, 0);
        HWND saveAs = nullptr;
        ASSERT_TRUE(
            waitFor([&] { return (saveAs = otherDialogBox(GetWindowThreadProcessId(window, nullptr), window)); }));
        PostMessageA(saveAs, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(waitFor([&] { return itemText(window, IDC_STATUS) == "saved"; }));

        PostMessageA(GetDlgItem(window, IDC_COPY), BM_CLICK, 0, 0);
        ASSERT_TRUE(waitFor([&] {
            if (!OpenClipboard(nullptr))
                return false;
            const bool has = IsClipboardFormatAvailable(CF_TEXT);
            CloseClipboard();
            return has;
        }));
        SetDlgItemTextA(window, IDC_PASTE, "");
        SendMessageA(GetDlgItem(window, IDC_PASTE), WM_PASTE, 0, 0);
        EXPECT_EQ(itemText(window, IDC_PASTE), "6 dB pad, 10 dBm in");
    });
    EXPECT_EQ(dialog.savedPath, utf8(saved));
    FILE* file = _wfopen(saved.c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    char bytes[64] = {};
    const std::size_t read = std::fread(bytes, 1, sizeof bytes - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(bytes, read), "6 dB pad, 10 dBm in");
    DeleteFileW(saved.c_str());
}

// The mouse to a point of the screen, in the one event that also presses
// or releases the button, so that no event of the window system's own
// cursor moves comes between.
void mouseTo(POINT screen, DWORD buttons) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
}

// The window holding the mouse capture on the thread of the given window.
HWND captureOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndCapture : nullptr;
}

TEST(DrawingOnWindows, ADragFromThePictureIsFollowedOutsideTheDialogUntilTheButtonComesUp) {
    CDrawingDialog dialog;
    POINT start{};
    POINT end{};
    runDriven(dialog, [&](HWND window) {
        RECT picture;
        GetWindowRect(GetDlgItem(window, IDC_DRAWN_GALLERY), &picture);
        RECT frame;
        GetWindowRect(window, &frame);
        start = {picture.left + 10, picture.top + 12};
        end = {frame.left - 20, frame.top + 40};  // outside the dialog, left of it
        SetForegroundWindow(window);
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window; }));
        mouseTo(start, 0);
        mouseTo(start, MOUSEEVENTF_LEFTDOWN);
        // Input is given its window when it is queued: what follows the
        // press goes to the dialog only once the press has captured the mouse.
        ASSERT_TRUE(waitFor([&] { return captureOf(window) == window; }));
        mouseTo({start.x + 30, start.y + 4}, 0);
        mouseTo(end, 0);
        mouseTo(end, MOUSEEVENTF_LEFTUP);
        EXPECT_TRUE(waitFor([&] { return itemText(window, IDC_STATUS).rfind("drag ", 0) == 0; }));
        ScreenToClient(window, &start);
        ScreenToClient(window, &end);
    });
    EXPECT_EQ(dialog.pressedAt, CPoint(start.x, start.y));
    EXPECT_GE(dialog.movesWhilePressed, 1);
    EXPECT_EQ(dialog.releasedAt, CPoint(end.x, end.y));
}

TEST(DrawingOnWindows, PostedMessagesAndTimerTicksArriveThroughTheMessageMap) {
    CDrawingDialog dialog;
    dialog.tickOnStart = 5;
    constexpr int kCount = 200;
    runDriven(dialog, [&](HWND window) {
        dialog.startWorker(kCount);
        EXPECT_TRUE(waitFor([&] { return itemText(window, IDC_STATUS) == "worker 200"; }));
        EXPECT_TRUE(waitFor([&] { return dialog.ticks >= 3; }));
    });
    std::vector<WPARAM> expected(kCount);
    for (int i = 0; i < kCount; ++i)
        expected[static_cast<std::size_t>(i)] = static_cast<WPARAM>(i + 1);
    EXPECT_EQ(dialog.workerMessages, expected);
    EXPECT_EQ(dialog.ticks, 3);
}

}  // namespace
