// SPDX-License-Identifier: MIT
#include "OwnerDrawnStatic.h"

#include "DeviceContext.h"
#include "Drawing.h"
#include "WindowHandle.h"

namespace fw {

void OwnerDrawnStatic::paintEvent(QPaintEvent*) {
    if (m_painter) {
        HDC__ dc(this);
        m_painter(dc);
    }
}

void connectOwnerDrawing(HWND__& handle) {
    for (Control& control : handle.controls()) {
        if (control.kind != ControlKind::OwnerDrawn)
            continue;
        auto* widget = static_cast<OwnerDrawnStatic*>(control.widget.data());
        const int id = control.id;
        widget->setPainter([&handle, id, widget](HDC__& dc) {
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_STATIC;
            item.CtlID = static_cast<UINT>(id);
            item.itemAction = ODA_DRAWENTIRE;
            item.hwndItem = &handle;
            item.hDC = &dc;
            item.rcItem = RECT{0, 0, widget->width(), widget->height()};
            handle.wnd.SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
        });
    }
}

}  // namespace fw
