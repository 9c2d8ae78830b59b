// SPDX-License-Identifier: MIT
// Plays one run of a program's keyboard scenario (ScenarioTarget.h) on its
// window as the real dialog manager runs it: the program's own application
// object runs on the main thread as in its executable, and a second thread
// sends the keys with SendInput and looks at the window between them.
//
// With a folder given, it also saves the client area before the run's last
// key there, as RUN.ppm.
//
//     keyboard_scenario.exe RUN [CAPTURE_FOLDER]   (RUN: the run's index)
#include <windows.h>

#include "ScenarioTarget.h"
#include "WinApp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kSettleMs = 150;
constexpr DWORD kPatienceMs = 10000;
// The item the emulator adds to every system menu, which Windows has not.
constexpr const char* kEmulatorItem = "&About Wine";

DWORD mainThread = 0;
HANDLE driverThread = nullptr;
std::size_t runIndex = 0;
const char* captureDir = nullptr;

void press(std::vector<INPUT>& inputs, WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
}

void sendKey(Key key) {
    std::vector<WORD> modifiers;
    WORD code = 0;
    switch (key) {
        case Key::Tab: code = VK_TAB; break;
        case Key::ShiftTab:
            modifiers = {VK_SHIFT};
            code = VK_TAB;
            break;
        case Key::Up: code = VK_UP; break;
        case Key::Down: code = VK_DOWN; break;
        case Key::Left: code = VK_LEFT; break;
        case Key::Right: code = VK_RIGHT; break;
        case Key::Enter: code = VK_RETURN; break;
        case Key::Space: code = VK_SPACE; break;
        case Key::Escape: code = VK_ESCAPE; break;
        case Key::AltSpace:
            modifiers = {VK_MENU};
            code = VK_SPACE;
            break;
        case Key::AltF4:
            modifiers = {VK_MENU};
            code = VK_F4;
            break;
        case Key::Digit1: code = '1'; break;
        case Key::Digit6: code = '6'; break;
        case Key::Digit0: code = '0'; break;
        case Key::LetterA: code = 'A'; break;
        case Key::LetterE: code = 'E'; break;
        case Key::Home: code = VK_HOME; break;
        case Key::End: code = VK_END; break;
        case Key::PageUp: code = VK_PRIOR; break;
        case Key::PageDown: code = VK_NEXT; break;
        case Key::F4: code = VK_F4; break;
        case Key::AltDown:
            modifiers = {VK_MENU};
            code = VK_DOWN;
            break;
        case Key::CtrlTab:
            modifiers = {VK_CONTROL};
            code = VK_TAB;
            break;
        case Key::CtrlShiftTab:
            modifiers = {VK_CONTROL, VK_SHIFT};
            code = VK_TAB;
            break;
        case Key::AltA:
        case Key::AltE:
        case Key::AltR:
        case Key::AltS:
        case Key::AltT: {
            static const char letters[] = {'A', 'E', 'R', 'S', 'T'};
            modifiers = {VK_MENU};
            code = static_cast<WORD>(letters[static_cast<int>(key) - static_cast<int>(Key::AltA)]);
            break;
        }
    }
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        press(inputs, modifier, false);
    press(inputs, code, false);
    press(inputs, code, true);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
        press(inputs, *modifier, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::string windowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK collectCaptioned(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The program's captioned top-level windows, those without an owner first.
std::vector<HWND> openWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(mainThread, collectCaptioned, reinterpret_cast<LPARAM>(&windows));
    std::stable_partition(windows.begin(), windows.end(),
                          [](HWND window) { return GetWindow(window, GW_OWNER) == nullptr; });
    return windows;
}

HWND mainWindow() {
    const std::vector<HWND> windows = openWindows();
    return windows.empty() ? nullptr : windows.front();
}

Observation observe() {
    Observation seen;
    for (HWND window : openWindows())
        seen.windows.push_back(windowText(window));
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(mainThread, &info))
        return seen;
    if (info.hwndFocus)
        seen.focusId = GetDlgCtrlID(info.hwndFocus);
    // The menu counts while its popup shows, as for the user.
    HWND popup = FindWindowA("#32768", nullptr);
    if (popup && IsWindowVisible(popup) && info.hwndActive) {
        HMENU menu = GetSystemMenu(info.hwndActive, FALSE);
        const int count = menu ? GetMenuItemCount(menu) : 0;
        for (int i = 0; i < count; ++i) {
            const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            char text[128] = {};
            if (!(state & MF_SEPARATOR))
                GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            // Wine adds an item of its own, with a separator before it.
            if (std::string(text).rfind(kEmulatorItem, 0) == 0) {
                seen.menu.pop_back();
                continue;
            }
            seen.menu.push_back(
                state & MF_SEPARATOR ? "-" : std::string(text) + (state & (MF_GRAYED | MF_DISABLED) ? " (grey)" : ""));
        }
    }
    if (const HWND window = mainWindow()) {
        for (int id : notedFields()) {
            char text[256] = {};
            GetDlgItemTextA(window, id, text, sizeof text);
            seen.notes.emplace_back(text);
        }
        for (int id : droppedLists()) {
            if (SendDlgItemMessageA(window, id, CB_GETDROPPEDSTATE, 0, 0))
                seen.notes.push_back("list " + std::to_string(id) + " open");
        }
    }
    return seen;
}

// The client area as the screen shows it, as a binary PPM.
void capture(HWND window, const char* run) {
    if (captureDir == nullptr)
        return;
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const std::string path = std::string(captureDir) + "\\" + run + ".ppm";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fprintf(file, "P6\n%d %d\n255\n", width, height);
        const auto* pixel = static_cast<const unsigned char*>(bits);
        for (int i = 0; i < width * height; ++i, pixel += 4) {
            const unsigned char rgb[3] = {pixel[2], pixel[1], pixel[0]};
            std::fwrite(rgb, 1, 3, file);
        }
        std::fclose(file);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
}

bool waitFor(bool (*condition)()) {
    for (DWORD waited = 0; waited < kPatienceMs; waited += 20) {
        if (condition())
            return true;
        Sleep(20);
    }
    return false;
}

DWORD WINAPI playRun(LPVOID) {
    const KeyRun run = keyboardScenario().at(runIndex);
    reportRun(run.name);
    if (!waitFor([] { return mainWindow() != nullptr && GetForegroundWindow() == mainWindow(); })) {
        std::printf("  the program's window never became active\n");
        return 1;
    }
    Sleep(kSettleMs);
    reportStep("start", observe());
    HWND calculator = mainWindow();
    for (std::size_t at = 0; at < run.keys.size(); ++at) {
        if (at + 1 == run.keys.size()) {
            capture(calculator, run.name);
            for (int id : reportedFields()) {
                char text[256] = {};
                GetDlgItemTextA(calculator, id, text, sizeof text);
                reportField(id, text);
            }
        }
        sendKey(run.keys[at]);
        if (isTypedAhead(run, at + 1)) {
            Sleep(kTypeAheadMs);
            continue;
        }
        Sleep(kSettleMs);
        if (at + 1 < run.keys.size())
            reportStep(keyName(run.keys[at]), observe());
    }
    static HWND ending = calculator;
    const bool ended = waitFor([] { return !IsWindow(ending); });
    reportEnd(ended);
    std::fflush(stdout);
    if (!ended)
        PostMessageA(calculator, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

// The program ends when its window closes; its report must be complete first.
void waitForDriver() {
    if (driverThread)
        WaitForSingleObject(driverThread, kPatienceMs);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    runIndex = static_cast<std::size_t>(std::atoi(argv[1]));
    if (argc > 2)
        captureDir = argv[2];
    if (runIndex >= keyboardScenario().size())
        return 2;
    mainThread = GetCurrentThreadId();
    driverThread = CreateThread(nullptr, 0, playRun, nullptr, 0, nullptr);
    std::atexit(waitForDriver);
    char* programName[] = {argv[0], nullptr};
    return fw::runApplication(1, programName);
}
