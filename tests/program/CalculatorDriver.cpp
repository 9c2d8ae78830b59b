// SPDX-License-Identifier: MIT
#include "CalculatorDriver.h"

#include "FrameworkTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kFieldIds[] = {IDC_ATTEN_DB, IDC_INPUT_DBM, IDC_INPUT_MW,  IDC_R1,         IDC_R2_IN,    IDC_R2_OUT,
                             IDC_PD_R1,    IDC_PD_R2_IN,  IDC_PD_R2_OUT, IDC_OUTPUT_DBM, IDC_PD_TOTAL, IDC_ZO};

// Clicks into the field and checks that the click gave it the focus.
void focusField(CWnd& window, int id) {
    QLineEdit* edit = field(window, id);
    ASSERT_NE(edit, nullptr) << "field " << id;
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_EQ(focusWidget(), edit) << "field " << id;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
}

}  // namespace

INT_PTR runCalculator(const std::function<void(CWnd& window)>& body) {
    CBrenlocDlg dialog;
    bool ran = false;
    fwtest::whenModal([&](CWnd& window) {
        ran = true;
        body(window);
        QTimer::singleShot(0, fwtest::windowOf(&window), [&dialog] { dialog.EndDialog(kLeftOpen); });
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(ran) << "the calculator's modal loop never ran the test";
    return result;
}

QWidget* control(CWnd& window, int id) { return fwtest::controlOf(&window, id); }

QLineEdit* field(CWnd& window, int id) { return qobject_cast<QLineEdit*>(control(window, id)); }

QWidget* focusWidget() { return QApplication::focusWidget(); }

void typeInto(CWnd& window, int id, const QString& text) {
    focusField(window, id);
    QTest::keyClicks(focusWidget(), text);
}

void pasteInto(CWnd& window, int id, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    focusField(window, id);
    QTest::keyClick(focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

void click(CWnd& window, int id) {
    QWidget* button = control(window, id);
    ASSERT_NE(button, nullptr) << "control " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

std::map<int, std::string> fieldTexts(CWnd& window) {
    std::map<int, std::string> texts;
    for (int id : kFieldIds) {
        QLineEdit* edit = field(window, id);
        texts[id] = edit ? edit->text().toStdString() : "<no field>";
    }
    return texts;
}
