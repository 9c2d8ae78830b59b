// SPDX-License-Identifier: MIT
// The program's icon and picture decoded by Qt's own image readers.
#include "ResourceImages.h"
#include "resource.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace fw::res;

TEST(ResourceImages, IconHasTransparentGround) {
    const QList<QImage> images = iconImages(embeddedResources(), NameOrOrdinal::fromOrdinal(IDI_PI));
    ASSERT_EQ(images.size(), 4);  // 32, 16, 48 and 256 pixels, in that order
    const QImage& icon = images.front();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 0);       // between the shunts
    EXPECT_EQ(icon.pixel(1, 7), qRgb(0, 0, 0));     // top rail
    EXPECT_EQ(icon.pixel(15, 6), qRgb(255, 0, 0));  // series resistor
    EXPECT_EQ(icon.pixel(7, 16), qRgb(255, 0, 0));  // left shunt
}

// Drawn at a size, an icon needs the images below it and the one that
// covers it; the rest are never decoded.
TEST(ResourceImages, AnIconForASizeDecodesOnlyTheImagesThatSizeNeeds) {
    const struct {
        int size;
        std::vector<int> widths;
    } cases[] = {
        {0, {32, 16, 48, 256}},   {16, {16}}, {32, {32, 16}}, {40, {32, 16, 48}}, {64, {32, 16, 48, 256}},
        {300, {32, 16, 48, 256}},
    };
    for (const auto& c : cases) {
        std::vector<int> widths;
        for (const QImage& image : iconImages(embeddedResources(), NameOrOrdinal::fromOrdinal(IDI_PI), c.size))
            widths.push_back(image.width());
        EXPECT_EQ(widths, c.widths) << "size " << c.size;
    }
}

TEST(ResourceImages, ProgramIconDecodesWithA32PixelImageAndAnUnknownIdHasNone) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QIcon icon = loadIcon(embeddedResources(), NameOrOrdinal::fromOrdinal(IDI_PI));
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(loadIcon(embeddedResources(), NameOrOrdinal::fromOrdinal(IDI_PI + 1)).isNull());
}

TEST(ResourceImages, PiNetworkPicture) {
    const QImage picture = loadBitmap(embeddedResources(), NameOrOrdinal::fromOrdinal(IDB_PI_NETWORK));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(230, 186));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(192, 192, 192));
    EXPECT_EQ(picture.pixel(229, 185), qRgb(192, 192, 192));
    EXPECT_EQ(picture.pixel(20, 11), qRgb(0, 0, 0));     // top rail
    EXPECT_EQ(picture.pixel(20, 171), qRgb(0, 0, 0));    // bottom rail
    EXPECT_EQ(picture.pixel(80, 11), qRgb(0, 0, 0));     // series resistor outline
    EXPECT_EQ(picture.pixel(107, 11), qRgb(128, 0, 0));  // series resistor body
    EXPECT_EQ(picture.pixel(57, 93), qRgb(128, 0, 0));   // left shunt body
    EXPECT_EQ(picture.pixel(155, 93), qRgb(128, 0, 0));  // right shunt body
    EXPECT_EQ(picture.pixel(57, 140), qRgb(0, 0, 0));    // left shunt lead
    EXPECT_TRUE(loadBitmap(embeddedResources(), NameOrOrdinal::fromOrdinal(IDI_PI)).isNull());
}

}  // namespace
