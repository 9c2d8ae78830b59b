// SPDX-License-Identifier: MIT
// CDC's drawing and the graphics objects in the Qt layer: every shape is
// rasterised as the window system does it and painted pixel by pixel in
// the widget's coordinates, without smoothing, so that a scaled screen
// shows each pixel as a sharp square.
#include "AnsiCodePage.h"
#include "ClassicRaster.h"
#include "DeviceContext.h"
#include "DialogFont.h"
#include "Wnd.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

QColor colourOf(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

void fillSpans(HDC dc, const std::vector<fw::raster::Span>& spans, COLORREF colour) {
    const QColor fill = colourOf(colour);
    for (const fw::raster::Span& span : spans) {
        if (span.x1 > span.x0)
            dc->painter.fillRect(QRect(span.x0, span.y, span.x1 - span.x0, 1), fill);
    }
}

void fillPixels(HDC dc, const std::vector<fw::raster::Pixel>& pixels, COLORREF colour) {
    const QColor fill = colourOf(colour);
    for (const fw::raster::Pixel& pixel : pixels)
        dc->painter.fillRect(QRect(pixel.x, pixel.y, 1, 1), fill);
}

// Dashes (18 pixels on, 6 off) and dots (3 and 3) of a one-pixel pen,
// counted from the start of each segment.
bool penDrawsStep(int style, int step) {
    switch (style) {
        case PS_DASH: return step % 24 < 18;
        case PS_DOT: return step % 6 < 3;
        default: return true;
    }
}

// One segment with the selected pen, its last point left out for a thin pen.
void strokeSegment(HDC dc, int x0, int y0, int x1, int y1) {
    if (dc->penStyle == PS_NULL)
        return;
    if (dc->penWidth > 1) {
        fillSpans(dc, fw::raster::wideLine(x0, y0, x1, y1, dc->penWidth), dc->penColor);
        return;
    }
    std::vector<fw::raster::Pixel> pixels = fw::raster::line(x0, y0, x1, y1);
    if (dc->penStyle != PS_SOLID) {
        // The gaps take the background colour unless the mode is transparent.
        std::vector<fw::raster::Pixel> drawn;
        std::vector<fw::raster::Pixel> gaps;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            (penDrawsStep(dc->penStyle, static_cast<int>(i)) ? drawn : gaps).push_back(pixels[i]);
        if (dc->bkMode == OPAQUE)
            fillPixels(dc, gaps, dc->bkColor);
        pixels = drawn;
    }
    fillPixels(dc, pixels, dc->penColor);
}

void applyClip(HDC dc) {
    if (dc->clip)
        dc->painter.setClipRegion(*dc->clip);
    else
        dc->painter.setClipping(false);
}

QRegion regionOf(const CRgn& region) {
    if (!region.m_elliptic)
        return QRegion(QRect(QPoint(region.m_box.left, region.m_box.top),
                             QPoint(region.m_box.right - 1, region.m_box.bottom - 1)));
    QRegion result;
    for (const fw::raster::Span& span :
         fw::raster::ellipticRegion(region.m_box.left, region.m_box.top, region.m_box.right, region.m_box.bottom))
        result += QRect(span.x0, span.y, span.x1 - span.x0, 1);
    return result;
}

CPen& defaultPen() {
    static CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    return pen;
}

CBrush& defaultBrush() {
    static CBrush brush(RGB(255, 255, 255));
    return brush;
}

}  // namespace

CGdiObject::~CGdiObject() = default;

BOOL CGdiObject::DeleteObject() {
    const bool was = m_created;
    m_created = false;
    return was ? TRUE : FALSE;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    m_style = nPenStyle;
    m_width = std::max(nWidth, 1);
    m_color = crColor;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    m_color = crColor;
    m_hollow = false;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateStockObject(int nIndex) {
    if (nIndex != NULL_BRUSH)
        return FALSE;
    m_hollow = true;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, bool bBold) {
    m_pointSize = nPointSize;
    m_face = lpszFaceName;
    m_bold = bBold;
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    m_elliptic = false;
    m_box = CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    CreateRectRgn(x1, y1, x2, y2);
    m_elliptic = true;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pPen) {
    CPen* previous = m_pPen;
    if (m_hDC == nullptr)
        return previous;
    const CPen& pen = pPen ? *pPen : defaultPen();
    m_hDC->penStyle = pen.m_style;
    m_hDC->penWidth = pen.m_width;
    m_hDC->penColor = pen.m_color;
    m_pPen = pPen;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    CBrush* previous = m_pBrush;
    if (m_hDC == nullptr)
        return previous;
    const CBrush& brush = pBrush ? *pBrush : defaultBrush();
    m_hDC->hollowBrush = brush.m_hollow;
    m_hDC->brushColor = brush.m_color;
    m_pBrush = pBrush;
    return previous;
}

CFont* CDC::SelectObject(CFont* pFont) {
    CFont* previous = m_pFont;
    if (m_hDC == nullptr)
        return previous;
    if (pFont) {
        m_hDC->font =
            fw::substituteFont(QString::fromStdU16String(fw::ansiToUtf16(static_cast<LPCTSTR>(pFont->m_face))),
                               (pFont->m_pointSize + 5) / 10, pFont->m_bold ? 700 : 400, false, fw::screenDpi());
    } else {
        m_hDC->font = m_hDC->ownFont;
    }
    m_pFont = pFont;
    return previous;
}

CPoint CDC::MoveTo(int x, int y) {
    if (m_hDC == nullptr)
        return {};
    const CPoint previous(m_hDC->position.x(), m_hDC->position.y());
    m_hDC->position = QPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    if (m_hDC == nullptr)
        return FALSE;
    strokeSegment(m_hDC, m_hDC->position.x(), m_hDC->position.y(), x, y);
    m_hDC->position = QPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2)
        return FALSE;
    for (int i = 1; i < nCount; ++i)
        strokeSegment(m_hDC, lpPoints[i - 1].x, lpPoints[i - 1].y, lpPoints[i].x, lpPoints[i].y);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (m_hDC == nullptr)
        return FALSE;
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int right = std::max(x1, x2) - 1;
    const int bottom = std::max(y1, y2) - 1;
    if (!m_hDC->hollowBrush && right > left && bottom > top)
        m_hDC->painter.fillRect(QRect(left, top, right - left, bottom - top), colourOf(m_hDC->brushColor));
    const int xs[] = {left, right, right, left, left};
    const int ys[] = {top, top, bottom, bottom, top};
    for (int i = 0; i < 4; ++i)
        strokeSegment(m_hDC, xs[i], ys[i], xs[i + 1], ys[i + 1]);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (m_hDC == nullptr)
        return FALSE;
    const fw::raster::Ellipse shape = fw::raster::ellipse(x1, y1, x2, y2);
    if (!m_hDC->hollowBrush)
        fillSpans(m_hDC, shape.inside, m_hDC->brushColor);
    if (m_hDC->penStyle == PS_NULL) {
        if (!m_hDC->hollowBrush)
            fillSpans(m_hDC, shape.outline, m_hDC->brushColor);
    } else if (m_hDC->penWidth > 1) {
        for (const fw::raster::Span& span : shape.outline) {
            for (int x = span.x0; x < span.x1; ++x)
                fillSpans(m_hDC, fw::raster::disc(x, span.y, m_hDC->penWidth), m_hDC->penColor);
        }
    } else {
        fillSpans(m_hDC, shape.outline, m_hDC->penColor);
    }
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (m_hDC == nullptr)
        return FALSE;
    if (m_hDC->penStyle != PS_NULL)
        fillPixels(m_hDC, fw::raster::arc(x1, y1, x2, y2, x3, y3, x4, y4), m_hDC->penColor);
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    if (m_hDC && lpRect)
        m_hDC->painter.fillRect(
            QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top),
            colourOf(clr));
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (pBrush && !pBrush->m_hollow)
        FillSolidRect(lpRect, pBrush->m_color);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    if (m_hDC == nullptr)
        return 0;
    return std::exchange(m_hDC->textColor, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    if (m_hDC == nullptr)
        return 0;
    return std::exchange(m_hDC->bkColor, crColor);
}

int CDC::SetBkMode(int nBkMode) {
    if (m_hDC == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE))
        return 0;
    return std::exchange(m_hDC->bkMode, nBkMode);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    if (m_hDC == nullptr || lpszString == nullptr || lpRect == nullptr)
        return 0;
    const std::size_t length = nCount < 0 ? std::strlen(lpszString) : static_cast<std::size_t>(nCount);
    const QString text = QString::fromStdU16String(fw::ansiToUtf16(std::string(lpszString, length)));
    int flags = Qt::TextSingleLine;
    if (nFormat & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (nFormat & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // A vertical alignment other than the top holds for one line only.
    if ((nFormat & DT_SINGLELINE) && (nFormat & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((nFormat & DT_SINGLELINE) && (nFormat & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (!(nFormat & DT_SINGLELINE) && (nFormat & DT_WORDBREAK))
        flags = (flags & ~Qt::TextSingleLine) | Qt::TextWordWrap;
    const QRect box(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
    QPainter& painter = m_hDC->painter;
    painter.save();
    painter.setFont(m_hDC->font);
    if (!(nFormat & DT_NOCLIP)) {
        const QRegion within = m_hDC->clip ? m_hDC->clip->intersected(box) : QRegion(box);
        painter.setClipRegion(within);
    }
    const QRect drawn = painter.boundingRect(box, flags, text);
    if (m_hDC->bkMode == OPAQUE)
        painter.fillRect(drawn, colourOf(m_hDC->bkColor));
    painter.setPen(colourOf(m_hDC->textColor));
    // Glyphs keep their smoothing; only the shapes go without.
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.drawText(box, flags, text);
    painter.restore();
    return drawn.height();
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    if (m_hDC == nullptr)
        return 0;
    const QRegion box(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    m_hDC->clip = m_hDC->clip ? m_hDC->clip->intersected(box) : box;
    applyClip(m_hDC);
    return m_hDC->clip->isEmpty() ? NULLREGION : (m_hDC->clip->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION);
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    if (m_hDC == nullptr)
        return 0;
    if (pRgn == nullptr)
        m_hDC->clip.reset();
    else
        m_hDC->clip = regionOf(*pRgn);
    applyClip(m_hDC);
    if (!m_hDC->clip)
        return SIMPLEREGION;
    return m_hDC->clip->isEmpty() ? NULLREGION : (m_hDC->clip->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION);
}
