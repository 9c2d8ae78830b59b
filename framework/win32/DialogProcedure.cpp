// SPDX-License-Identifier: MIT
#include "DialogProcedure.h"

#include "CommonControls.h"
#include "DialogColours.h"
#include "DialogDecorations.h"
#include "StartupTrace.h"

#include <map>
#include <memory>

namespace fw {

namespace {

// One message being handled by a CWnd. A handler may send further messages
// to its own window (OnPaint sends WM_ICONERASEBKGND), so frames nest.
struct MessageFrame {
    const CWnd* wnd;
    bool handled;
    MessageFrame* outer;
};
MessageFrame* currentFrame = nullptr;

// Each open dialog's pictures and names, ended with its window.
std::map<HWND, std::unique_ptr<DialogDecorations>> decorations;

// Centred on the owner while it is on screen, else on the work area; the
// dialog manager alone would leave the window at the template's x and y.
void centre(HWND hwnd) {
    RECT area;
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    if (owner == nullptr || !IsWindowVisible(owner) || IsIconic(owner) || !GetWindowRect(owner, &area))
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT frame;
    GetWindowRect(hwnd, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(hwnd, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The messages whose result the dialog procedure returns itself; every
// other result goes through DWLP_MSGRESULT.
bool returnsResultDirectly(UINT message) {
    switch (message) {
        case WM_INITDIALOG:
        case WM_QUERYDRAGICON:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM: return true;
        default: return false;
    }
}

bool modifierHeld() { return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

}  // namespace

INT_PTR CALLBACK DialogProcedure::run(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = nullptr;
    if (message == WM_INITDIALOG) {
        traceStartup("WM_INITDIALOG");
        const auto& creation = *reinterpret_cast<const Creation*>(lParam);
        wnd = creation.wnd;
        SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(wnd));
        wnd->m_hWnd = hwnd;
        centre(hwnd);
        decorations[hwnd] = std::make_unique<DialogDecorations>(hwnd, creation.templateId);
        watchTabKeys(hwnd);
        lParam = reinterpret_cast<LPARAM>(wnd);
    } else {
        wnd = reinterpret_cast<CWnd*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    // WM_SETFONT and the creation messages come before WM_INITDIALOG.
    if (wnd == nullptr)
        return FALSE;
    if (message == WM_DESTROY) {
        if (const auto found = decorations.find(hwnd); found != decorations.end())
            found->second->forgetNames();
    }
    if (message == WM_NCDESTROY) {
        decorations.erase(hwnd);
        forgetTabKeys(hwnd);
        SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        wnd->m_hWnd = nullptr;
        return FALSE;
    }
    if (message == WM_TIMER && wParam == DialogDecorations::nameControlsTimer()) {
        ::KillTimer(hwnd, wParam);
        if (const auto found = decorations.find(hwnd); found != decorations.end())
            found->second->nameControls(hwnd);
        return TRUE;
    }
    // The caption's icon: its own small image, set past the program.
    if (message == WM_SETICON && wParam == ICON_SMALL && lParam != 0) {
        const auto found = decorations.find(hwnd);
        if (const HICON small =
                found == decorations.end() ? nullptr : found->second->smallIcon(reinterpret_cast<HICON>(lParam))) {
            SetWindowLongPtrA(hwnd, DWLP_MSGRESULT,
                              DefWindowProcA(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small)));
            return TRUE;
        }
    }
    // The dialog manager turns F1 into WM_HELP; the class library makes it
    // the ID_HELP command, which ends at CWinApp::OnHelp. Shift+F1 and the
    // like are not help.
    if (message == WM_HELP) {
        if (modifierHeld())
            return FALSE;
        message = WM_COMMAND;
        wParam = MAKEWPARAM(ID_HELP, 0);
        lParam = 0;
    }

    static bool painted = false;
    if (message == WM_PAINT && !painted) {
        painted = true;
        traceStartup("WM_PAINT");
    }

    MessageFrame frame{wnd, true, currentFrame};
    currentFrame = &frame;
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    currentFrame = frame.outer;

    if (message == WM_INITDIALOG)
        traceStartup("initialised");

    if (!frame.handled) {
        if (const HBRUSH ground = dialogGroundBrush(message, wParam, lParam))
            return reinterpret_cast<INT_PTR>(ground);
        return FALSE;
    }
    if (returnsResultDirectly(message))
        return result;
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

void DialogProcedure::leaveToDialogManager(const CWnd& wnd) {
    if (currentFrame != nullptr && currentFrame->wnd == &wnd)
        currentFrame->handled = false;
}

}  // namespace fw
