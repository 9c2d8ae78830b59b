// SPDX-License-Identifier: MIT
#include "CalculatorDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kFieldIds[] = {IDC_ATTEN_DB, IDC_INPUT_DBM, IDC_INPUT_MW,  IDC_R1,         IDC_R2_IN,    IDC_R2_OUT,
                             IDC_PD_R1,    IDC_PD_R2_IN,  IDC_PD_R2_OUT, IDC_OUTPUT_DBM, IDC_PD_TOTAL, IDC_ZO};

// Clicks into the field and checks that the click gave it the focus.
void focusField(CWnd& window, int id) {
    QLineEdit* edit = field(window, id);
    ASSERT_NE(edit, nullptr) << "field " << id;
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_EQ(focused(), edit) << "field " << id;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
}

}  // namespace

INT_PTR runCalculator(const std::function<void(CWnd& window)>& body) {
    CBrenlocDlg dialog;
    return runModal(dialog, body);
}

QLineEdit* field(CWnd& window, int id) { return qobject_cast<QLineEdit*>(control(window, id)); }

void typeInto(CWnd& window, int id, const QString& text) {
    focusField(window, id);
    QTest::keyClicks(focused(), text);
}

void pasteInto(CWnd& window, int id, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    focusField(window, id);
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
}

std::map<int, std::string> fieldTexts(CWnd& window) {
    std::map<int, std::string> texts;
    for (int id : kFieldIds) {
        QLineEdit* edit = field(window, id);
        texts[id] = edit ? edit->text().toStdString() : "<no field>";
    }
    return texts;
}
