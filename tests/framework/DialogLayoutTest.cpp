// SPDX-License-Identifier: MIT
// Dialogs built from their templates: dialog units from the measured font,
// Z-order, pictures sized to their image, and the dialog colours.
#include "DialogFont.h"
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {
        {337, 6, 4, 506},
        {221, 13, 8, 359},
        {5, 6, 4, 8},
        {3, 13, 8, 5},
        {-5, 6, 4, -8},
        {5, -6, 4, -8},
        {7, 1, 2, 4},
        {-7, 1, 2, -4},
        {1, 1, 0, -1},
        {0x7FFFFFFF, 2, 1, -1},
        {0x7FFFFFFF, 3, 3, 0x7FFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::mulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(DialogUnits, EightPointSansMeasuresSixByThirteenAt96Dpi) {
    fw::res::DialogTemplate dialog;
    dialog.hasFont = true;
    dialog.pointSize = 8;
    dialog.typeface = u"MS Sans Serif";
    const QFont font = fw::dialogFont(dialog, 96);
    if (QFontInfo(font).family() != QLatin1String("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans (fonts-liberation) is not installed";
    EXPECT_EQ(font.pixelSize(), 11);
    const fw::BaseUnits units = fw::measureBaseUnits(font);
    EXPECT_EQ(units.cx, 6);
    EXPECT_EQ(units.cy, 13);
    EXPECT_EQ(fw::dialogUnitsToPixels(337, 221, 337, 221, units), QRect(506, 359, 506, 359));
    // The stand-in's letters, a little wider than the original's, are
    // condensed to the base unit so that texts fit their rectangles.
    const qreal average =
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52;
    EXPECT_LE(average, units.cx);
    EXPECT_GT(average, units.cx - 0.1);
    // Twice the resolution, twice the pixels.
    const fw::BaseUnits doubled = fw::measureBaseUnits(fw::dialogFont(dialog, 192));
    EXPECT_NEAR(doubled.cx, 12, 1);
    EXPECT_NEAR(doubled.cy, 26, 1);
}

TEST(DialogLayout, ControlsArePlacedInDialogUnitsOfTheMeasuredFont) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        const fw::BaseUnits units = fw::measureBaseUnits(fwtest::clientOf(&wnd)->font());
        EXPECT_EQ(fwtest::clientOf(&wnd)->size(), QSize(fw::mulDiv(200, units.cx, 4), fw::mulDiv(120, units.cy, 8)));
        EXPECT_EQ(fwtest::controlOf(&wnd, IDC_NAME)->geometry(),
                  QRect(fw::mulDiv(50, units.cx, 4), fw::mulDiv(5, units.cy, 8), fw::mulDiv(60, units.cx, 4),
                        fw::mulDiv(12, units.cy, 8)));
        CRect rect;
        wnd.GetClientRect(&rect);
        EXPECT_EQ(QSize(rect.Width(), rect.Height()), fwtest::clientOf(&wnd)->size());
    });
}

// The test picture: a blue frame around yellow.
bool isPicturePixel(QColor colour) { return colour == QColor(0, 0, 255) || colour == QColor(255, 255, 0); }

TEST(DialogLayout, OverlappingStaticsPaintAsTheClassicWindowSystemPaintsThem) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        QWidget* picture = fwtest::controlOf(&wnd, IDC_PICTURE);
        EXPECT_EQ(picture->size(), QSize(40, 30));  // not the template's 10 x 10
        QWidget* over = fwtest::controlOf(&wnd, IDC_OVER);
        QWidget* under = fwtest::controlOf(&wnd, IDC_UNDER);
        const QRect overOverlap = picture->geometry().intersected(over->geometry());
        const QRect underOverlap = picture->geometry().intersected(under->geometry());
        ASSERT_FALSE(overOverlap.isEmpty());
        ASSERT_FALSE(underOverlap.isEmpty());

        const QImage shot = fwtest::clientOf(&wnd)->grab().toImage();
        // "Over" comes first and is transparent: it paints after the picture
        // beneath it, its text on the picture's own pixels.
        int overText = 0, overPicture = 0;
        for (int y = overOverlap.top(); y <= overOverlap.bottom(); ++y) {
            for (int x = overOverlap.left(); x <= overOverlap.right(); ++x) {
                const QColor colour = shot.pixelColor(x, y);
                ++(isPicturePixel(colour) ? overPicture : overText);
            }
        }
        EXPECT_GT(overText, 0);
        EXPECT_GT(overPicture, 0);
        // "Under" comes after the picture and is opaque: it paints later and
        // hides the picture where they overlap.
        for (int y = underOverlap.top(); y <= underOverlap.bottom(); ++y) {
            for (int x = underOverlap.left(); x <= underOverlap.right(); ++x)
                EXPECT_FALSE(isPicturePixel(shot.pixelColor(x, y))) << x << "," << y;
        }
        // Statics let the mouse through to what lies beneath them.
        EXPECT_EQ(fwtest::clientOf(&wnd)->childAt(overOverlap.center()), nullptr);
    });
}

TEST(DialogLayout, DialogAndStaticsTakeTheDialogColoursAndEditsTheSystemOnes) {
    testApp().SetDialogBkColor(RGB(0, 128, 128), RGB(255, 255, 0));
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        const QImage image = fwtest::clientOf(&wnd)->grab().toImage();
        const QWidget* edit = fwtest::controlOf(&wnd, IDC_NAME);
        const QWidget* label = fwtest::controlOf(&wnd, IDC_UNDER);
        EXPECT_EQ(image.pixelColor(2, image.height() - 3), QColor(0, 128, 128));  // dialog area
        EXPECT_EQ(image.pixelColor(label->geometry().bottomRight() - QPoint(1, 1)), QColor(0, 128, 128));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        EXPECT_EQ(image.pixelColor(edit->geometry().center()), QColor(255, 255, 255));
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 0));
        EXPECT_EQ(
            static_cast<const QLineEdit*>(fwtest::controlOf(&wnd, IDC_AMOUNT))->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
    });
    testApp().SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
}

TEST(DialogLayout, StaticTextShowsMnemonicsUnlessNoPrefix) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        auto* label = static_cast<QLabel*>(fwtest::controlOf(&wnd, IDC_LABEL));
        EXPECT_EQ(label->text(), QStringLiteral("&Name"));
        EXPECT_EQ(label->buddy(), fwtest::controlOf(&wnd, IDC_NAME));
    });
    CDialog small(IDD_SMALL);
    runModal(small, [](CWnd& wnd) {
        const QList<QLabel*> labels = fwtest::clientOf(&wnd)->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front()->text(), QStringLiteral("A & B"));
        char text[16];  // a classic template's 16-bit IDC_STATIC answers to -1
        EXPECT_EQ(wnd.GetDlgItemText(IDC_STATIC, text, sizeof text), 5);
        EXPECT_STREQ(text, "A & B");
    });
}

TEST(DialogLayout, MissingTemplateEndsDoModalAtOnce) {
    CDialog missing(IDD_MISSING);
    EXPECT_EQ(missing.DoModal(), -1);
}

}  // namespace
