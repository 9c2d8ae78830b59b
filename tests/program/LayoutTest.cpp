// SPDX-License-Identifier: MIT
// The calculator window as it is drawn: every control of its template where
// the template's dialog units put it, measured with the window's own font,
// with the template's text, and the picture of the network at its natural
// size, under the controls that lie over it.
#include "CalculatorDriver.h"
#include "FrameworkTesting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Rectangles in failure messages as x,y w x h.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

using fw::res::DialogItemTemplate;

// What the framework reports a template's control as.
std::string kindOf(const DialogItemTemplate& item) {
    switch (fw::res::predefinedClass(item.windowClass)) {
        case CLASS_BUTTON: return "button";
        case CLASS_EDIT: return "edit";
        case CLASS_STATIC: return (item.style & SS_TYPEMASK) == SS_BITMAP ? "picture" : "static";
        default: return "other";
    }
}

QString textOf(const DialogItemTemplate& item) { return QString::fromStdU16String(item.text.name); }

// Base units as the window system takes them from the dialog font: the
// average width of the 52 letters, rounded, and the character height, its
// ascent and descent each rounded up to whole pixels.
struct Units {
    int cx, cy;
};

Units unitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QFontMetricsF exact(font);
    return {(letters + 26) / 52, static_cast<int>(std::ceil(exact.ascent()) + std::ceil(exact.descent()))};
}

// MulDiv of non-negative dialog units: rounded to nearest.
QRect toPixels(int x, int y, int cx, int cy, Units units) {
    const auto px = [&](int dluX) { return (dluX * units.cx + 2) / 4; };
    const auto py = [&](int dluY) { return (dluY * units.cy + 4) / 8; };
    return {px(x), py(y), px(cx), py(cy)};
}

TEST(Layout, ControlsLieWhereTheTemplatePutsThemAndThePictureUnderTheLabels) {
    const QImage bitmap(QStringLiteral(BRENLOC_PI_BITMAP));
    ASSERT_EQ(bitmap.size(), QSize(230, 186));
    const fw::res::DialogTemplate& calculator = calculatorTemplate();
    const std::vector<DialogItemTemplate>& items = calculator.items;
    ASSERT_FALSE(items.empty());

    runCalculator([&](CWnd& window) {
        QWidget* client = fwtest::clientOf(&window);
        const Units units = unitsOf(client->font());
        EXPECT_EQ(fwtest::windowOf(&window)->windowTitle(), QString::fromStdU16String(calculator.caption));
        EXPECT_EQ(client->size(), toPixels(0, 0, calculator.cx, calculator.cy, units).size());

        const std::vector<fwtest::ControlGeometry> controls = fwtest::controlGeometry(&window);
        ASSERT_EQ(controls.size(), items.size());
        std::size_t pictureIndex = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DialogItemTemplate& item = items[i];
            const fwtest::ControlGeometry& shown = controls[i];
            SCOPED_TRACE("control " + std::to_string(i + 1) + " \"" + textOf(item).toStdString() + "\"");
            const QRect expected = toPixels(item.x, item.y, item.cx, item.cy, units);
            ASSERT_EQ(shown.kind, kindOf(item));
            if (kindOf(item) == "picture") {
                pictureIndex = i;
                EXPECT_EQ(shown.rect, QRect(expected.topLeft(), bitmap.size()));
            } else {
                EXPECT_EQ(shown.rect, expected);
                EXPECT_EQ(shown.widget->property("text").toString(), textOf(item));
            }
        }
        ASSERT_LT(pictureIndex, items.size()) << "no picture";

        // Every control that overlaps the picture is drawn over it: the
        // edits and the R1/R2 labels listed before it are transparent, so
        // they paint after it, and the labels listed after it paint later
        // anyway. The fields there still take the clicks.
        const QRect picture = controls[pictureIndex].rect;
        const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto overPicture = [&](std::size_t i) {
            return i != pictureIndex && controls[i].rect.intersects(picture);
        };
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (overPicture(i) && kindOf(items[i]) == "edit") {
                EXPECT_EQ(client->childAt(controls[i].rect.intersected(picture).center()), controls[i].widget)
                    << "id " << items[i].id;
            }
        }
        // The picture shows the bitmap pixel for pixel wherever nothing lies over it ...
        const auto bitmapShown = [&](int x, int y) {
            return shot.pixel(x, y) == bitmap.pixel(x - picture.left(), y - picture.top());
        };
        int differing = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y) {
            for (int x = picture.left(); x <= picture.right(); ++x) {
                bool covered = false;
                for (std::size_t i = 0; i < controls.size(); ++i)
                    covered = covered || (overPicture(i) && controls[i].rect.contains(x, y));
                if (!covered && !bitmapShown(x, y))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the picture that are not the bitmap's";
        // ... and the texts that lie on it, the R1 and R2 labels and the
        // "Ohms" and "mW" beside the input-side R2 field, are drawn over it.
        std::vector<QString> textsOnPicture;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!overPicture(i) || kindOf(items[i]) != "static")
                continue;
            textsOnPicture.push_back(textOf(items[i]));
            const QRect label = controls[i].rect.intersected(picture);
            bool textDrawn = false;
            for (int y = label.top(); y <= label.bottom() && !textDrawn; ++y)
                for (int x = label.left(); x <= label.right() && !textDrawn; ++x)
                    textDrawn = !bitmapShown(x, y);
            EXPECT_TRUE(textDrawn) << textOf(items[i]).toStdString() << " label at " << items[i].x;
        }
        EXPECT_EQ(textsOnPicture, (std::vector<QString>{"R2", "R2", "R1", "Ohms", "mW"}));
        // The application's light grey dialog background.
        EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(192, 192, 192));
    });
}

}  // namespace
