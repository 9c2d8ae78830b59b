// SPDX-License-Identifier: MIT
#include "PictureScale.h"

#include <cmath>
#include <cstdlib>

namespace fw {

namespace {

bool isPicture(const res::DialogItemTemplate& item) {
    return res::predefinedClass(item.windowClass) == 0x82 && (item.style & SS_TYPEMASK) == SS_BITMAP;
}

// The bitmap enlarged to width x height: pixel copies, or halftone.
HBITMAP enlarged(HBITMAP source, const BITMAP& size, int width, int height, bool wholePixels) {
    const HDC screen = GetDC(nullptr);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    HBITMAP result = CreateCompatibleBitmap(screen, width, height);
    if (from && to && result) {
        const HGDIOBJ oldFrom = SelectObject(from, source);
        const HGDIOBJ oldTo = SelectObject(to, result);
        SetStretchBltMode(to, wholePixels ? COLORONCOLOR : HALFTONE);
        SetBrushOrgEx(to, 0, 0, nullptr);  // as HALFTONE requires
        if (!StretchBlt(to, 0, 0, width, height, from, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY)) {
            SelectObject(to, oldTo);
            DeleteObject(result);
            result = nullptr;
        } else {
            SelectObject(to, oldTo);
        }
        SelectObject(from, oldFrom);
    } else if (result) {
        DeleteObject(result);
        result = nullptr;
    }
    if (to)
        DeleteDC(to);
    if (from)
        DeleteDC(from);
    ReleaseDC(nullptr, screen);
    return result;
}

}  // namespace

PictureScale::~PictureScale() {
    for (const HBITMAP bitmap : m_bitmaps)
        DeleteObject(bitmap);
}

void PictureScale::apply(HWND dialog, const res::DialogTemplate& dialogTemplate) {
    RECT unit = {0, 0, 4, 8};  // the dialog's base units, in pixels
    MapDialogRect(dialog, &unit);
    const int unitX = (unit.right + 3) / 4;
    const int unitY = (unit.bottom + 7) / 8;

    HWND control = GetWindow(dialog, GW_CHILD);
    for (const res::DialogItemTemplate& item : dialogTemplate.items) {
        if (control == nullptr)
            break;
        const HWND picture = control;
        control = GetWindow(control, GW_HWNDNEXT);
        if (!isPicture(item))
            continue;
        const auto bitmap = reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP size = {};
        if (bitmap == nullptr || GetObjectA(bitmap, sizeof size, &size) == 0 || size.bmWidth <= 0 || size.bmHeight <= 0)
            continue;
        RECT wanted = {item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(dialog, &wanted);
        int width = wanted.right - wanted.left;
        int height = wanted.bottom - wanted.top;
        const long whole = std::lround(static_cast<double>(width) / size.bmWidth);
        const bool wholePixels = whole >= 1 && std::abs(whole * size.bmWidth - width) <= unitX &&
                                 std::abs(whole * size.bmHeight - height) <= unitY;
        if (wholePixels) {
            if (whole == 1)
                continue;  // drawn for this scale
            width = static_cast<int>(whole * size.bmWidth);
            height = static_cast<int>(whole * size.bmHeight);
        }
        const HBITMAP scaled = enlarged(bitmap, size, width, height, wholePixels);
        if (scaled == nullptr)
            continue;
        m_bitmaps.push_back(scaled);
        // The control gives the old image back; it was the control's own.
        if (const HGDIOBJ old = reinterpret_cast<HGDIOBJ>(
                SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled))))
            DeleteObject(old);
        SetWindowPos(picture, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace fw
