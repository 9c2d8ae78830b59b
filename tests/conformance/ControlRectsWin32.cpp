// SPDX-License-Identifier: MIT
// Reports the client size and every control's rectangle of the dialog
// templates named on the command line, as the real dialog manager lays
// them out: the same templates, linked in as this program's resources.
//
//     control_rects.exe TEMPLATE...
#include <windows.h>

#include <commctrl.h>

#include "GeometryReport.h"

#include <cstdlib>

namespace {

const char* kindOf(HWND control) {
    char name[64] = {};
    GetClassNameA(control, name, sizeof name);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (lstrcmpiA(name, "Button") == 0) {
        switch (style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON: return "button";
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX: return "check";
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return "radio";
            case BS_GROUPBOX: return "group";
            default: return "other";
        }
    }
    if (lstrcmpiA(name, "ComboBox") == 0)
        return (style & 0x03) == CBS_DROPDOWNLIST ? "combo" : "other";
    if (lstrcmpiA(name, WC_LISTVIEWA) == 0)
        return (style & LVS_TYPEMASK) == LVS_REPORT ? "list" : "other";
    if (lstrcmpiA(name, WC_TABCONTROLA) == 0)
        return "tab";
    if (lstrcmpiA(name, "Edit") == 0)
        return "edit";
    if (lstrcmpiA(name, "Static") == 0) {
        switch (style & SS_TYPEMASK) {
            case SS_BITMAP:
            case SS_ICON: return "picture";
            case SS_LEFT:
            case SS_CENTER:
            case SS_RIGHT:
            case SS_SIMPLE:
            case SS_LEFTNOWORDWRAP: return "static";
            case SS_OWNERDRAW: return "drawn";
            default: return "other";  // frames, rectangles
        }
    }
    return "other";
}

INT_PTR CALLBACK defaultDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

int main(int argc, char** argv) {
#ifdef CONFORMANCE_COMMON_CONTROLS
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
#endif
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
