// SPDX-License-Identifier: MIT
#include "CalculatorDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The window's fields: the edits of its template.
std::vector<int> fieldIds() {
    std::vector<int> edits;
    for (const fw::res::DialogItemTemplate& item : calculatorTemplate().items)
        if (fw::res::predefinedClass(item.windowClass) == CLASS_EDIT)
            edits.push_back(static_cast<int>(item.id));
    return edits;
}

// Clicks into the field and checks that the click gave it the focus.
void focusField(CWnd& window, int id) {
    QLineEdit* edit = field(window, id);
    ASSERT_NE(edit, nullptr) << "field " << id;
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_EQ(focused(), edit) << "field " << id;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
}

}  // namespace

const fw::res::DialogTemplate& calculatorTemplate() {
    static const fw::res::DialogTemplate calculator =
        fw::res::loadDialogTemplate(fw::res::embeddedResources(), IDD_CALCULATOR).value_or(fw::res::DialogTemplate{});
    return calculator;
}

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
    press(Qt::Key_V, Qt::ControlModifier);
}

std::map<int, std::string> fieldTexts(CWnd& window) {
    std::map<int, std::string> texts;
    for (int id : fieldIds()) {
        QLineEdit* edit = field(window, id);
        texts[id] = edit ? edit->text().toStdString() : "<no field>";
    }
    return texts;
}
