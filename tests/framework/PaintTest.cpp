// SPDX-License-Identifier: MIT
// Painting through WM_PAINT: the program's minimised window draws its icon
// with CPaintDC, WM_ICONERASEBKGND, GetClientRect and DrawIcon.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct IconPlace {
    QPoint origin;
    QImage client;
};

IconPlace paintClient(CWnd& wnd) {
    QWidget* client = fwtest::clientOf(&wnd);
    const int size = GetSystemMetrics(SM_CXICON);
    return {QPoint((client->width() - size + 1) / 2, (client->height() - size + 1) / 2), client->grab().toImage()};
}

const QColor kRed(255, 0, 0);
const QColor kDialogGrey(192, 192, 192);

TEST(Paint, MinimisedWindowDrawsItsIconCentredOnTheErasedBackground) {
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        const IconPlace normal = paintClient(wnd);
        EXPECT_EQ(normal.client.pixelColor(normal.origin + QPoint(16, 16)), kDialogGrey);

        ASSERT_TRUE(fwtest::setIconic(wnd, true));
        const IconPlace iconic = paintClient(wnd);
        EXPECT_EQ(iconic.client.pixelColor(iconic.origin + QPoint(16, 16)), kRed);
        EXPECT_EQ(iconic.client.pixelColor(iconic.origin + QPoint(4, 4)), kRed);
        EXPECT_EQ(iconic.client.pixelColor(iconic.origin + QPoint(3, 3)), kDialogGrey);  // transparent margin
        EXPECT_EQ(iconic.client.pixelColor(iconic.origin + QPoint(28, 28)), kDialogGrey);
        EXPECT_EQ(iconic.client.pixelColor(2, 2), kDialogGrey);
        EXPECT_TRUE(fwtest::setIconic(wnd, false));
    });
}

TEST(Paint, PaintDcOutsideAPaintHasNoDeviceContext) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        CPaintDC dc(&wnd);
        EXPECT_EQ(dc.GetSafeHdc(), nullptr);
        EXPECT_FALSE(dc.DrawIcon(0, 0, AfxGetApp()->LoadIcon(IDI_TEST)));
    });
}

}  // namespace
