// SPDX-License-Identifier: MIT
#include "DialogDriver.h"

#include "FrameworkTesting.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

INT_PTR runModal(CDialog& dialog, const std::function<void(CWnd&)>& body) {
    bool ran = false;
    fwtest::whenModal([&dialog, &ran, body](CWnd& wnd) {
        ran = true;
        body(wnd);
        if (QWidget* window = fwtest::windowOf(&wnd))
            QTimer::singleShot(0, window, [&dialog] { dialog.EndDialog(kLeftRunning); });
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(ran) << "the dialog's modal loop never ran the test";
    return result;
}

QWidget* control(CWnd& wnd, int id) { return fwtest::controlOf(&wnd, id); }

QWidget* focused() { return QApplication::focusWidget(); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused() ? focused() : fwtest::activeModalDialog();
    QTest::keyClick(target, key, modifiers);
}

void click(CWnd& wnd, int id) {
    QWidget* widget = control(wnd, id);
    ASSERT_NE(widget, nullptr) << "control " << id;
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickCaption(CWnd& wnd, QPoint pos, Qt::MouseButton button) {
    QTest::mouseClick(fwtest::captionOf(&wnd), button, {}, pos);
}

void clickCaptionBox(CWnd& wnd, UINT box) {
    const QRect rect = fwtest::captionBoxRect(&wnd, box);
    ASSERT_FALSE(rect.isEmpty()) << "caption box " << box;
    clickCaption(wnd, rect.center());
}
