// SPDX-License-Identifier: MIT
// The program's icon in each of its places: the large and small window
// icons, the minimised window, which draws it centred, and the cursor for
// dragging the minimised window.
#include "CalculatorDriver.h"
#include "FrameworkTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Icon, OneIconForTheCaptionTheMinimisedWindowAndTheDragCursor) {
    const QImage icon = QImage(QStringLiteral(BRENLOC_ICON)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32);

    runCalculator([&icon](CWnd& window) {
        QWidget* client = fwtest::clientOf(&window);
        // The window's own painting, without the controls, which a
        // minimised window does not show.
        QImage shot(client->size(), QImage::Format_RGB32);
        ASSERT_TRUE(fwtest::setIconic(window, true));
        client->render(&shot, {}, {}, QWidget::DrawWindowBackground);
        EXPECT_TRUE(fwtest::setIconic(window, false));
        // Centred with truncating divisions.
        const QPoint origin((client->width() - 32 + 1) / 2, (client->height() - 32 + 1) / 2);
        const QRgb background = shot.pixel(0, 0);
        EXPECT_EQ(QColor(background), QColor(192, 192, 192));
        int differing = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb want = qAlpha(icon.pixel(x, y)) == 0 ? background : icon.pixel(x, y) | 0xFF000000;
                differing += shot.pixel(origin + QPoint(x, y)) != want;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the minimised window's icon that are not the program icon's";

        // SetIcon hands back what the window showed: the icon it loaded,
        // which is also what it offers as the drag cursor.
        const HICON big = window.SetIcon(nullptr, TRUE);
        const HICON small = window.SetIcon(big, FALSE);
        window.SetIcon(big, TRUE);
        EXPECT_NE(big, nullptr);
        EXPECT_EQ(small, big);
        EXPECT_EQ(window.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(big));
    });
}

}  // namespace
