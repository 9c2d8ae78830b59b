// SPDX-License-Identifier: MIT
#include "CommonControls.h"

#include "ModuleResource.h"
#include "SystemLibrary.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fw {

namespace {

bool namesCommonControl(const res::DialogTemplate& dialog) {
    return std::any_of(dialog.items.begin(), dialog.items.end(), [](const res::DialogItemTemplate& item) {
        if (item.windowClass.isOrdinal)
            return false;
        std::string name(item.windowClass.name.begin(), item.windowClass.name.end());
        return lstrcmpiA(name.c_str(), WC_LISTVIEWA) == 0 || lstrcmpiA(name.c_str(), WC_TABCONTROLA) == 0;
    });
}

// The first tab control of the dialog; with `usable`, the first one that
// is visible and enabled.
HWND firstTabControl(HWND dialog, bool usable) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, WC_TABCONTROLA) == 0 && (!usable || (IsWindowVisible(child) && IsWindowEnabled(child))))
            return child;
    }
    return nullptr;
}

// The dialogs watched, and the thread's message hook while there are any.
std::vector<HWND> watched;
HHOOK filter = nullptr;

void selectNextTab(HWND dialog, HWND tabs, bool forward) {
    const auto count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    if (count <= 0)
        return;
    const auto current = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
    const int next = current < 0 ? (forward ? 0 : count - 1) : ((current + (forward ? 1 : -1)) % count + count) % count;
    SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(next), 0);
    NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), TCN_SELCHANGE};
    SendMessageA(dialog, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Each message the thread takes from its queue passes here before the
// dialog manager sees it; Ctrl+Tab in a watched dialog is handled and
// becomes WM_NULL, which nothing acts on.
LRESULT CALLBACK filterDialogKeys(int code, WPARAM wParam, LPARAM lParam) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message && message->message == WM_KEYDOWN &&
        message->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
        const HWND dialog = message->hwnd ? GetAncestor(message->hwnd, GA_ROOT) : nullptr;
        if (std::find(watched.begin(), watched.end(), dialog) != watched.end()) {
            if (const HWND tabs = firstTabControl(dialog, true)) {
                selectNextTab(dialog, tabs, GetKeyState(VK_SHIFT) >= 0);
                message->message = WM_NULL;
            }
        }
    }
    return CallNextHookEx(filter, code, wParam, lParam);
}

}  // namespace

void registerCommonControlsFor(UINT templateId) {
    static bool registered = false;
    if (registered)
        return;
    const std::optional<res::Bytes> bytes = moduleResource(templateId, MAKEINTRESOURCEA(5));  // RT_DIALOG
    const std::optional<res::DialogTemplate> dialog = bytes ? res::parseDialogTemplate(*bytes) : std::nullopt;
    if (!dialog || !namesCommonControl(*dialog))
        return;
    using Initialize = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    if (const auto initialize = systemFunction<Initialize>("comctl32.dll", "InitCommonControlsEx")) {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
        registered = initialize(&classes) != FALSE;
    }
}

// While WM_INITDIALOG runs the dialog is not shown yet: any tab control counts.
void watchTabKeys(HWND dialog) {
    if (firstTabControl(dialog, false) == nullptr)
        return;
    watched.push_back(dialog);
    if (filter == nullptr)
        filter = SetWindowsHookExA(WH_GETMESSAGE, filterDialogKeys, nullptr, GetCurrentThreadId());
}

void forgetTabKeys(HWND dialog) {
    const auto found = std::find(watched.begin(), watched.end(), dialog);
    if (found == watched.end())
        return;
    watched.erase(found);
    if (watched.empty() && filter != nullptr) {
        UnhookWindowsHookEx(filter);
        filter = nullptr;
    }
}

}  // namespace fw
