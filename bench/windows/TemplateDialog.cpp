// SPDX-License-Identifier: MIT
// The second start-up baseline: the calculator's own window template from
// the program's resources, built by the dialog manager with a bare dialog
// procedure (no framework, no program code); it ends itself once shown.
// Against the empty dialog it shows what the 36 controls and their font
// cost; against it brenloc.exe shows what the program's own code costs.
#include "StartupTrace.h"
#include "resource.h"

#include <windows.h>

namespace {

constexpr UINT_PTR kEndTimer = 1;

INT_PTR CALLBACK templateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    static bool painted = false;
    switch (message) {
        case WM_INITDIALOG:
            fw::traceStartup("WM_INITDIALOG");
            SetTimer(hwnd, kEndTimer, 400, nullptr);
            return TRUE;
        case WM_PAINT:
            if (!painted)
                fw::traceStartup("WM_PAINT");
            painted = true;
            return FALSE;
        case WM_TIMER:
            if (wParam == kEndTimer)
                EndDialog(hwnd, IDCANCEL);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)
                EndDialog(hwnd, IDCANCEL);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    fw::traceStartup("WinMain");
    fw::traceStartup("DialogBoxParam");
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_CALCULATOR), nullptr, templateProc, 0);
    return 0;
}
