// SPDX-License-Identifier: MIT
// The calculator window as it is drawn: every control where template 102's
// dialog units put it, measured with the window's own font, and the picture
// of the network at its natural size, under the controls that lie over it.
#include "CalculatorDriver.h"
#include "FrameworkTesting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Rectangles in failure messages as x,y w x h.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

enum class Kind { Button, Edit, Text, Picture };

struct Item {
    Kind kind;
    int id;            // 0: a static without an id
    const char* text;  // buttons and statics
    int x, y, cx, cy;  // dialog units
};

// Template 102 in template order, which is the order from top to bottom.
const Item kTemplate[] = {
    {Kind::Button, IDOK, "Exit", 225, 5, 50, 15},
    {Kind::Button, IDC_ABOUT, "About", 281, 5, 50, 15},
    {Kind::Button, IDC_ATTEN_TO_RES, "Atten > Res Values", 240, 25, 75, 15},
    {Kind::Text, 0, "\"Pi\" - Configuration", 5, 55, 61, 8},
    {Kind::Edit, IDC_R2_OUT, "", 220, 115, 30, 12},
    {Kind::Text, 0, "R2", 203, 128, 10, 10},
    {Kind::Text, 0, "R2", 112, 128, 10, 10},
    {Kind::Edit, IDC_R2_IN, "", 55, 115, 30, 12},
    {Kind::Edit, IDC_R1, "", 115, 65, 30, 12},
    {Kind::Text, 0, "R1", 155, 86, 10, 10},
    {Kind::Edit, IDC_ATTEN_DB, "", 121, 5, 35, 15},
    {Kind::Text, 0, "(dB) Attenuation", 161, 5, 55, 15},
    {Kind::Edit, IDC_INPUT_DBM, "", 5, 5, 36, 15},
    {Kind::Text, 0, "(dBm) Input Power", 45, 5, 60, 15},
    {Kind::Text, 0, "Ohms", 145, 65, 20, 10},
    {Kind::Edit, IDC_PD_R1, "", 170, 65, 30, 12},
    {Kind::Text, 0, "mW", 200, 65, 20, 10},
    {Kind::Edit, IDC_PD_R2_IN, "", 55, 130, 30, 12},
    {Kind::Edit, IDC_PD_R2_OUT, "", 220, 130, 30, 12},
    {Kind::Picture, 0, "", 90, 75, 153, 114},
    {Kind::Text, 0, "Ohms", 85, 115, 20, 10},
    {Kind::Text, 0, "mW", 85, 130, 20, 10},
    {Kind::Text, 0, "Ohms", 250, 115, 20, 10},
    {Kind::Text, 0, "mW", 250, 130, 20, 10},
    {Kind::Text, 0, "Output Power", 75, 190, 45, 10},
    {Kind::Text, 0, "Total Dissipation", 75, 205, 55, 10},
    {Kind::Edit, IDC_OUTPUT_DBM, "", 131, 190, 30, 12},
    {Kind::Edit, IDC_PD_TOTAL, "", 131, 205, 30, 12},
    {Kind::Edit, IDC_INPUT_MW, "", 5, 25, 36, 15},
    {Kind::Text, 0, "(mW) Input Power", 45, 25, 60, 15},
    {Kind::Button, IDC_RES_TO_ATTEN, "Res Values > Atten", 240, 45, 75, 15},
    {Kind::Text, 0, "Zo", 230, 205, 9, 10},
    {Kind::Edit, IDC_ZO, "", 245, 205, 30, 12},
    {Kind::Text, 0, "Ohms", 275, 205, 35, 10},
    {Kind::Text, 0, "dBm", 165, 190, 20, 10},
    {Kind::Text, 0, "mW", 165, 205, 20, 10},
};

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
QRect toPixels(const Item& item, Units units) {
    const auto px = [&](int x) { return (x * units.cx + 2) / 4; };
    const auto py = [&](int y) { return (y * units.cy + 4) / 8; };
    return {px(item.x), py(item.y), px(item.cx), py(item.cy)};
}

// The child of the client area that shows the item: by id, or for a static
// the one with its text at its place, or the picture.
QWidget* widgetOf(CWnd& window, const Item& item, QRect expected) {
    if (item.id != 0)
        return control(window, item.id);
    for (QWidget* child : fwtest::clientOf(&window)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<QLabel*>(child);
        if (label == nullptr)
            continue;
        if (item.kind == Kind::Picture ? !label->pixmap().isNull()
                                       : label->text() == item.text && child->pos() == expected.topLeft())
            return child;
    }
    return nullptr;
}

TEST(Layout, ControlsLieWhereTheTemplatePutsThemAndThePictureUnderTheLabels) {
    const QImage bitmap(QStringLiteral(BRENLOC_PI_BITMAP));
    ASSERT_EQ(bitmap.size(), QSize(230, 186));

    runCalculator([&bitmap](CWnd& window) {
        QWidget* client = fwtest::clientOf(&window);
        const Units units = unitsOf(client->font());
        EXPECT_EQ(fwtest::windowOf(&window)->windowTitle(), "Tavrin V2.0");
        EXPECT_EQ(client->size(), toPixels({Kind::Text, 0, "", 0, 0, 337, 221}, units).size());

        std::vector<QWidget*> widgets;  // each item's widget, in template order
        std::vector<QRect> drawn;       // and where it lies
        for (const Item& item : kTemplate) {
            const QRect expected = toPixels(item, units);
            QWidget* widget = widgetOf(window, item, expected);
            ASSERT_NE(widget, nullptr) << "\"" << item.text << "\" (id " << item.id << ")";
            if (item.kind == Kind::Picture) {
                EXPECT_EQ(widget->geometry(), QRect(expected.topLeft(), bitmap.size())) << "picture";
            } else {
                EXPECT_EQ(widget->geometry(), expected) << "\"" << item.text << "\" (id " << item.id << ")";
                EXPECT_EQ(widget->property("text").toString(), item.text) << "id " << item.id;
            }
            widgets.push_back(widget);
            drawn.push_back(widget->geometry());
        }

        // Every control that overlaps the picture is drawn over it: the
        // edits and the R1/R2 labels listed before it are transparent, so
        // they paint after it, and the labels listed after it paint later
        // anyway. The fields there still take the clicks.
        const std::size_t pictureIndex = 19;
        const QRect picture = drawn[pictureIndex];
        const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const QRect overlap = drawn[i].intersected(picture);
            if (i == pictureIndex || overlap.isEmpty() || kTemplate[i].kind != Kind::Edit)
                continue;
            EXPECT_EQ(client->childAt(overlap.center()), widgets[i]) << "id " << kTemplate[i].id;
        }
        // The picture shows the bitmap pixel for pixel wherever nothing lies over it ...
        int differing = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y) {
            for (int x = picture.left(); x <= picture.right(); ++x) {
                bool covered = false;
                for (std::size_t i = 0; i < drawn.size(); ++i)
                    covered = covered || (i != pictureIndex && drawn[i].contains(x, y));
                if (!covered && shot.pixel(x, y) != bitmap.pixel(x - picture.left(), y - picture.top()))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the picture that are not the bitmap's";
        // ... and the R1 and R2 labels, and the "Ohms" and "mW" beside the
        // input-side R2 field, are drawn over it.
        for (std::size_t i : {5u, 6u, 9u, 20u, 21u}) {
            const QRect label = drawn[i].intersected(picture);
            bool textDrawn = false;
            for (int y = label.top(); y <= label.bottom() && !textDrawn; ++y)
                for (int x = label.left(); x <= label.right() && !textDrawn; ++x)
                    textDrawn = shot.pixel(x, y) != bitmap.pixel(x - picture.left(), y - picture.top());
            EXPECT_TRUE(textDrawn) << kTemplate[i].text << " label at " << kTemplate[i].x;
        }
        // The application's light grey dialog background.
        EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(192, 192, 192));
    });
}

}  // namespace
