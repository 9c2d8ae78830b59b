// SPDX-License-Identifier: MIT
#include "GalleryPicture.h"

#include <algorithm>

namespace {

constexpr COLORREF kGround = RGB(255, 255, 255);
constexpr COLORREF kFrame = RGB(128, 128, 128);
constexpr COLORREF kBlock = RGB(0, 0, 160);
constexpr COLORREF kDisc = RGB(224, 32, 32);
constexpr COLORREF kTrace = RGB(0, 128, 0);
constexpr COLORREF kTitle = RGB(128, 0, 128);
constexpr COLORREF kNote = RGB(0, 96, 160);
constexpr int kMargin = 6;

// A line of text takes an eighth of the picture, which grows with the
// dialog's font: 14 pixels at 96 DPI.
int textHeight(const CRect& rc) { return std::max(rc.Height() / 8, 1); }

// The title across the top, centred; the note at the bottom left, longer
// than the picture is wide.
CRect titleRect(const CRect& rc) { return {rc.left + 1, rc.top + 1, rc.right - 1, rc.top + 1 + textHeight(rc)}; }
CRect noteRect(const CRect& rc) {
    return {rc.left + kMargin, rc.bottom - 1 - textHeight(rc), rc.right - 1, rc.bottom - 1};
}

}  // namespace

std::vector<CRect> GalleryPictureTextRects(const CRect& rc) { return {titleRect(rc), noteRect(rc)}; }

void DrawGalleryPicture(CDC& dc, const CRect& rc) {
    dc.FillSolidRect(&rc, kGround);
    CPen framePen(PS_SOLID, 1, kFrame);
    CPen* oldPen = dc.SelectObject(&framePen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&rc);

    // The shapes share the band between the two lines of text.
    const int top = rc.top + textHeight(rc) + 2;
    const int bottom = rc.bottom - textHeight(rc) - 2;
    const int width = rc.Width();
    CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&outline);
    CBrush block(kBlock);
    dc.SelectObject(&block);
    dc.Rectangle(rc.left + kMargin, top, rc.left + width / 3, bottom);

    CBrush disc(kDisc);
    dc.SelectObject(&disc);
    dc.Ellipse(rc.left + 2 * width / 5, top, rc.left + 4 * width / 5, bottom);

    CPen trace(PS_SOLID, 1, kTrace);
    dc.SelectObject(&trace);
    const POINT zigzag[] = {{rc.left + kMargin, bottom - 1},
                            {rc.left + width / 4, top + (bottom - top) / 2},
                            {rc.left + width / 2, bottom - 3},
                            {rc.left + 3 * width / 4, top + 2},
                            {rc.right - kMargin, top}};
    dc.Polyline(zigzag, 5);

    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTitle);
    CRect title = titleRect(rc);
    dc.DrawText("Drawn picture", -1, &title, DT_CENTER | DT_TOP | DT_SINGLELINE);
    dc.SetTextColor(kNote);
    CRect note = noteRect(rc);
    dc.DrawText("Lines, shapes and text clipped at the right edge of the picture", -1, &note,
                DT_LEFT | DT_BOTTOM | DT_SINGLELINE);

    dc.SelectObject(oldFont);
    dc.SelectObject(static_cast<CBrush*>(oldBrush));
    dc.SelectObject(oldPen);
}
