// SPDX-License-Identifier: MIT
// Reports the client size and every control's rectangle of the dialog
// templates named on the command line, as the real dialog manager lays
// them out: the same templates, linked in as this program's resources.
//
//     control_rects.exe TEMPLATE...
#include <windows.h>

#include "GeometryReport.h"

#include <cstdlib>

namespace {

const char* kindOf(HWND control) {
    char name[64] = {};
    GetClassNameA(control, name, sizeof name);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (lstrcmpiA(name, "Button") == 0)
        return (style & 0x0F) <= BS_DEFPUSHBUTTON ? "button" : "other";
    if (lstrcmpiA(name, "Edit") == 0)
        return "edit";
    if (lstrcmpiA(name, "Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type == SS_OWNERDRAW)
            return "drawn";
        return type == SS_BITMAP || type == SS_ICON ? "picture" : "static";
    }
    return "other";
}

INT_PTR CALLBACK defaultDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

int main(int argc, char** argv) {
    for (int arg = 1; arg < argc; ++arg) {
        const int templateId = std::atoi(argv[arg]);
        HWND dialog =
            CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), nullptr, defaultDialogProc, 0);
        if (dialog == nullptr)
            return 1;
        RECT client;
        GetClientRect(dialog, &client);
        reportDialog(templateId, client.right, client.bottom);
        // Children in Z-order, which is template order.
        int index = 0;
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT rect;
            GetWindowRect(child, &rect);
            MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
            reportControl(++index, GetDlgCtrlID(child), kindOf(child), rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top);
        }
        DestroyWindow(dialog);
    }
    return 0;
}
