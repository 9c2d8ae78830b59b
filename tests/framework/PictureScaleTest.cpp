// SPDX-License-Identifier: MIT
// A static bitmap on a scaling screen: at a whole-number scale (run once
// more with QT_SCALE_FACTOR=2) each pixel of the artwork shows as a square
// of device pixels, not blurred; at scale 1 it shows exactly as drawn.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Picture, ShowsEveryPixelOfTheArtworkAsASquareAtWholeNumberScales) {
    TestDlg dialog;
    QImage shown;
    runModal(dialog, [&](CWnd& wnd) { shown = fwtest::controlOf(&wnd, IDC_PICTURE)->grab().toImage(); });
    const qreal ratio = shown.devicePixelRatio();
    if (ratio != std::round(ratio))
        GTEST_SKIP() << "scale " << ratio << " is no whole number";
    const QImage artwork(QStringLiteral(FW_TEST_PICTURE));
    ASSERT_FALSE(artwork.isNull());
    const auto factor = static_cast<int>(ratio);
    const QImage want = artwork.scaled(artwork.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), want.size());
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == want) << "scale " << ratio;
}

}  // namespace
