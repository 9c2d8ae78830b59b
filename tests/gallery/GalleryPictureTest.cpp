// SPDX-License-Identifier: MIT
// The gallery's drawn picture as the window shows it: the colours of its
// filled rectangle, ellipse and polyline, and its two lines of text, the
// title centred and the note running on to the picture's right edge,
// clipped there.
#include "DialogDriver.h"
#include "FrameworkTesting.h"
#include "GalleryDlg.h"
#include "GalleryIds.h"
#include "GalleryPicture.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The columns of the rectangle that hold the colour (any but the white
// ground, for an invalid colour: smoothed glyphs).
std::vector<int> columnsOf(const QImage& image, const QRect& rect, const QColor& colour) {
    std::vector<int> columns;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (colour.isValid() ? pixel == colour : pixel != Qt::white) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

// Whether the colour appears in the image at all.
bool holds(const QImage& image, const QColor& colour) { return !columnsOf(image, image.rect(), colour).empty(); }

TEST(GalleryPicture, HoldsItsShapesAndTextAlignedAndClippedAtTheEdge) {
    CGalleryDlg dialog;
    runModal(dialog, [&](CWnd& wnd) {
        const QImage picture = fwtest::controlOf(&wnd, IDC_GALLERY_PICTURE)->grab().toImage();
        const QRect all = picture.rect();
        EXPECT_TRUE(holds(picture, QColor(0, 0, 160)));    // the filled rectangle
        EXPECT_TRUE(holds(picture, QColor(224, 32, 32)));  // the ellipse
        EXPECT_TRUE(holds(picture, QColor(0, 128, 0)));    // the polyline
        // Its segments climb from the bottom left to the top right.
        const std::vector<int> trace = columnsOf(picture, all, QColor(0, 128, 0));
        ASSERT_FALSE(trace.empty());
        EXPECT_LT(trace.front(), all.width() / 8);
        EXPECT_GT(trace.back(), all.width() * 7 / 8);

        const std::vector<CRect> texts = GalleryPictureTextRects(CRect(0, 0, all.width(), all.height()));
        ASSERT_EQ(texts.size(), 2U);
        const auto rectOf = [](const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
        // The title's glyphs lie about the middle, as far from either end.
        const std::vector<int> title = columnsOf(picture, rectOf(texts[0]), QColor());
        ASSERT_FALSE(title.empty());
        EXPECT_NEAR(title.front() - texts[0].left, texts[0].right - 1 - title.back(), 3);
        // The note starts at its rectangle's left and is cut at the edge.
        const std::vector<int> note = columnsOf(picture, rectOf(texts[1]), QColor());
        ASSERT_FALSE(note.empty());
        EXPECT_LE(note.front(), texts[1].left + 2);
        EXPECT_GE(note.back(), texts[1].right - 4);
        EXPECT_LT(note.back(), texts[1].right);
        wnd.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

}  // namespace
