// SPDX-License-Identifier: MIT
// Owner drawing, the mouse on a drawn picture, timers, messages posted from
// another thread, the save dialog and the clipboard, in a dialog of their
// own driven with real events.
#include "DialogDriver.h"
#include "DrawingDialog.h"
#include "FrameworkTesting.h"
#include "GalleryPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

QRect rectOf(CWnd& wnd, int id) {
    for (const fwtest::ControlGeometry& control : fwtest::controlGeometry(&wnd)) {
        if (control.id == id)
            return control.rect;
    }
    return {};
}

std::string statusOf(CWnd& wnd) {
    char text[128];
    wnd.GetDlgItemText(IDC_STATUS, text, sizeof text);
    return text;
}

TEST(Drawing, EachOwnerDrawnStaticIsDrawnByItsDialogInItsOwnCoordinates) {
    CDrawingDialog dialog;
    runModal(dialog, [&](CWnd& wnd) {
        const QImage client = fwtest::clientOf(&wnd)->grab().toImage();
        for (const int id : {IDC_DRAWN_GALLERY, IDC_DRAWN_SAMPLER}) {
            const auto drawn = std::find(dialog.drawnItems.begin(), dialog.drawnItems.end(), id);
            ASSERT_NE(drawn, dialog.drawnItems.end()) << id;
            const CRect& given = dialog.drawnRects[static_cast<std::size_t>(drawn - dialog.drawnItems.begin())];
            const QRect control = rectOf(wnd, id);
            EXPECT_EQ(QRect(given.left, given.top, given.Width(), given.Height()), QRect(QPoint(), control.size()));
        }
        // The gallery's frame lies on the control's own edge, in the
        // dialog's coordinates where the control is.
        const QRect gallery = rectOf(wnd, IDC_DRAWN_GALLERY);
        EXPECT_EQ(client.pixelColor(gallery.topLeft()), QColor(128, 128, 128));
        EXPECT_EQ(client.pixelColor(gallery.bottomRight()), QColor(128, 128, 128));
        EXPECT_EQ(client.pixelColor(gallery.topLeft() - QPoint(1, 1)), QColor(192, 192, 192));

        // Invalidate has both drawn again, and only then: with the focus on a
        // button no caret blinks the window into painting.
        control(wnd, IDOK)->setFocus();
        QTest::qWait(100);
        const std::size_t drawn = dialog.drawnItems.size();
        QTest::qWait(600);
        EXPECT_EQ(dialog.drawnItems.size(), drawn);
        wnd.Invalidate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.drawnItems.size() >= drawn + 2; }, 1000));
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
}

TEST(Drawing, ADragFromThePictureIsFollowedOutsideTheDialogUntilTheButtonComesUp) {
    CDrawingDialog dialog;
    runModal(dialog, [&](CWnd& wnd) {
        QWidget* client = fwtest::clientOf(&wnd);
        const QRect gallery = rectOf(wnd, IDC_DRAWN_GALLERY);
        const QPoint start = gallery.topLeft() + QPoint(10, 12);
        // Outside the dialog, above and left of it.
        const QPoint end(-20, -5);
        QTest::mousePress(client, Qt::LeftButton, {}, start);
        QTest::mouseMove(client, start + QPoint(30, 4));
        QTest::mouseMove(client, end);
        QTest::mouseRelease(client, Qt::LeftButton, {}, end);
        EXPECT_EQ(dialog.pressedAt, CPoint(start.x(), start.y()));
        EXPECT_GE(dialog.movesWhilePressed, 1);
        EXPECT_EQ(dialog.releasedAt, CPoint(end.x(), end.y()));
        EXPECT_EQ(statusOf(wnd), "drag " + std::to_string(start.x()) + "," + std::to_string(start.y()) + " to -20,-5");
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

        // A press beside the picture starts nothing.
        dialog.pressedAt = CPoint(-1, -1);
        QTest::mouseClick(client, Qt::LeftButton, {}, gallery.bottomRight() + QPoint(2, 2));
        EXPECT_EQ(dialog.pressedAt, CPoint(-1, -1));
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
}

TEST(Drawing, ATimerTicksUntilItIsKilled) {
    CDrawingDialog dialog;
    runModal(dialog, [&](CWnd& wnd) {
        dialog.startTicking(5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ticks == 3; }, 5000));
        QTest::qWait(60);
        EXPECT_EQ(dialog.ticks, 3);
        EXPECT_FALSE(wnd.KillTimer(kTickTimer));
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
}

TEST(Drawing, MessagesPostedFromAnotherThreadArriveInOrderOnTheWindowsThread) {
    CDrawingDialog dialog;
    constexpr int kCount = 200;
    runModal(dialog, [&](CWnd& wnd) {
        dialog.startWorker(kCount);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.workerMessages.size() == std::size_t{kCount}; }, 5000));
        std::vector<WPARAM> expected(kCount);
        std::iota(expected.begin(), expected.end(), WPARAM{1});
        EXPECT_EQ(dialog.workerMessages, expected);
        EXPECT_EQ(dialog.workerHandledOn, std::this_thread::get_id());
        EXPECT_EQ(statusOf(wnd), "worker 200");
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
}

// Runs the answer inside the file dialog's loop once the dialog shows.
void whenFileDialog(const std::function<void(QFileDialog*)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            whenFileDialog(answer);
        else
            answer(dialog);
    });
}

// Types the name into the save dialog and accepts it; the filters it
// offered go to offered.
void answerSaveDialog(const QString& directory, const QString& name, QStringList& offered) {
    whenFileDialog([directory, name, &offered](QFileDialog* dialog) {
        offered = dialog->nameFilters();
        dialog->setDirectory(directory);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->clear();
        // Key by key with its text: letters beyond ASCII have no key code.
        for (const QChar letter : name) {
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
        QTest::keyClick(field, Qt::Key_Return);
    });
}

TEST(Drawing, SavesToAGreekNameThroughTheSaveDialogAndPastesTheClipboardBack) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    CDrawingDialog dialog;
    runModal(dialog, [&](CWnd& wnd) {
        wnd.SetDlgItemText(IDC_PASTE, "6 dB pad, 10 dBm in");
        // No extension typed: the dialog adds the default one.
        QStringList filters;
        answerSaveDialog(directory.path(), QStringLiteral("Εξασθενητής"), filters);
        click(wnd, IDC_SAVE);
        EXPECT_EQ(filters, QStringList({QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")}));
        const QString expected = directory.filePath(QStringLiteral("Εξασθενητής.txt"));
        EXPECT_EQ(QString::fromStdString(dialog.savedPath), expected);
        EXPECT_EQ(statusOf(wnd), "saved");
        QFile saved(expected);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), QByteArray("6 dB pad, 10 dBm in"));

        click(wnd, IDC_COPY);
        EXPECT_STREQ(AfxGetClipboardText(&wnd), "6 dB pad, 10 dBm in");
        wnd.SetDlgItemText(IDC_PASTE, "");
        QWidget* field = control(wnd, IDC_PASTE);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        char text[64];
        wnd.GetDlgItemText(IDC_PASTE, text, sizeof text);
        EXPECT_STREQ(text, "6 dB pad, 10 dBm in");
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
}

TEST(Drawing, ACancelledSaveDialogSavesNothing) {
    CDrawingDialog dialog;
    runModal(dialog, [&](CWnd& wnd) {
        whenFileDialog([](QFileDialog* fileDialog) { QTest::keyClick(fileDialog, Qt::Key_Escape); });
        click(wnd, IDC_SAVE);
        EXPECT_TRUE(dialog.savedPath.empty());
        EXPECT_EQ(statusOf(wnd), "");
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
}

}  // namespace
