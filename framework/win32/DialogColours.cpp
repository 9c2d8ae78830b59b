// SPDX-License-Identifier: MIT
#include "DialogColours.h"

namespace fw {

namespace {

struct DialogColours {
    bool set = false;
    COLORREF ground = 0;
    COLORREF text = 0;
    HBRUSH brush = nullptr;  // made on first use: the colours are set during static initialisation

    ~DialogColours() {
        if (brush)
            DeleteObject(brush);
    }
};
DialogColours colours;

bool isEdit(HWND control) {
    char name[16] = {};
    return GetClassNameA(control, name, sizeof name) > 0 && lstrcmpiA(name, "Edit") == 0;
}

// A high-contrast scheme is the user's choice of every colour: the
// dialogs then keep the system's.
bool highContrast() {
    HIGHCONTRASTA contrast = {};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

void setDialogColours(COLORREF ground, COLORREF text) {
    if (colours.brush) {
        DeleteObject(colours.brush);
        colours.brush = nullptr;
    }
    colours.set = true;
    colours.ground = ground;
    colours.text = text;
}

HBRUSH dialogGroundBrush(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!colours.set || (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC))
        return nullptr;
    if (message == WM_CTLCOLORSTATIC && isEdit(reinterpret_cast<HWND>(lParam)))
        return nullptr;
    if (highContrast())
        return nullptr;
    if (colours.brush == nullptr)
        colours.brush = CreateSolidBrush(colours.ground);
    const HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, colours.ground);
    SetTextColor(dc, colours.text);
    return colours.brush;
}

}  // namespace fw
