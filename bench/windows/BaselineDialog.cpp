// SPDX-License-Identifier: MIT
// The start-up baseline: a modal dialog with the calculator's caption style
// and size from a template built in memory, ended by Escape.
#include "StartupTrace.h"

#include <windows.h>

namespace {

// DLGTEMPLATE, then no menu, the default class and the caption, WORD-aligned.
struct alignas(4) Template {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WCHAR caption[17];
};

INT_PTR CALLBACK baselineProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    static bool painted = false;
    if (message == WM_INITDIALOG)
        fw::traceStartup("WM_INITDIALOG");
    if (message == WM_PAINT && !painted) {
        painted = true;
        fw::traceStartup("WM_PAINT");
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(hwnd, IDCANCEL);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    fw::traceStartup("WinMain");
    const Template dialog = {
        {DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER, 0, 0, 0, 0, 337,
         221},
        0,
        0,
        L"Startup baseline"};
    fw::traceStartup("DialogBoxParam");
    DialogBoxIndirectParamA(instance, &dialog.header, nullptr, baselineProc, 0);
    return 0;
}
