// SPDX-License-Identifier: MIT
#include "DrawingSampler.h"

namespace {

// Rows of two colours, four pixels high, over the whole rectangle.
void stripe(CDC& dc, const CRect& rc, COLORREF first, COLORREF second) {
    for (int y = rc.top; y < rc.bottom; y += 4) {
        const CRect row(rc.left, y, rc.right, y + 4);
        dc.FillSolidRect(&row, ((y - rc.top) / 4) % 2 ? second : first);
    }
}

}  // namespace

void DrawSampler(CDC& dc, const CRect& rc) {
    dc.FillSolidRect(&rc, RGB(255, 255, 224));
    const int middle = rc.top + rc.Height() / 2;

    // The upper half: stripes seen through an ellipse.
    CRgn ellipse;
    ellipse.CreateEllipticRgn(rc.left + 4, rc.top + 4, rc.right - 4, middle);
    dc.SelectClipRgn(&ellipse);
    stripe(dc, rc, RGB(255, 128, 0), RGB(0, 160, 160));
    CPen diagonal(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&diagonal);
    dc.MoveTo(rc.left, rc.top);
    dc.LineTo(rc.right, middle);
    dc.SelectClipRgn(nullptr);

    // The lower half: stripes within a rectangle, framed by a wide pen.
    const CRect lower(rc.left + 8, middle + 6, rc.right - 8, rc.bottom - 6);
    dc.IntersectClipRect(lower.left, lower.top, lower.right, lower.bottom);
    stripe(dc, rc, RGB(96, 96, 255), RGB(255, 255, 255));
    dc.SelectClipRgn(nullptr);
    CPen wide(PS_SOLID, 3, RGB(128, 0, 0));
    dc.SelectObject(&wide);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(lower.left - 2, lower.top - 2, lower.right + 2, lower.bottom + 2);
    CPen thin(PS_SOLID, 1, RGB(0, 96, 0));
    dc.SelectObject(&thin);
    dc.Ellipse(rc.left + 2, middle + 2, rc.left + 16, middle + 16);

    dc.SelectObject(static_cast<CBrush*>(oldBrush));
    dc.SelectObject(oldPen);
}
