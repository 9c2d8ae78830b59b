// SPDX-License-Identifier: MIT
// A device context of the Qt layer: a painter on a widget and the drawing
// state of the classic device context, which the shapes are rasterised
// with (ClassicRaster.h) so that they take the pixels the window system's
// do.
#ifndef FRAMEWORK_DEVICECONTEXT_H
#define FRAMEWORK_DEVICECONTEXT_H

#include "AfxTypes.h"
#include "WinConstants.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>

struct HDC__ {
    explicit HDC__(QWidget* target)
        : painter(target), clientRect(target->rect()), ownFont(target->font()), font(ownFont) {
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    QPainter painter;
    QRect clientRect;
    const QFont ownFont;

    // The device context's own objects: a black pen one pixel wide, a
    // white brush, the target's font.
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF penColor = RGB(0, 0, 0);
    bool hollowBrush = false;
    COLORREF brushColor = RGB(255, 255, 255);
    QFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    QPoint position;
    std::optional<QRegion> clip;  // besides the target's own bounds
};

#endif
