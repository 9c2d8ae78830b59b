// SPDX-License-Identifier: MIT
// A static control with SS_OWNERDRAW: each paint asks the dialog to draw it
// through WM_DRAWITEM, with a device context on the control.
#ifndef FRAMEWORK_OWNERDRAWNSTATIC_H
#define FRAMEWORK_OWNERDRAWNSTATIC_H

#include <QWidget>

#include <functional>

struct HDC__;
struct HWND__;

namespace fw {

class OwnerDrawnStatic : public QWidget {
public:
    using Painter = std::function<void(HDC__& dc)>;
    explicit OwnerDrawnStatic(QWidget* parent) : QWidget(parent) {}
    void setPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};

// Has each owner-drawn control of the window paint through its WM_DRAWITEM.
void connectOwnerDrawing(HWND__& handle);

}  // namespace fw

#endif
