// SPDX-License-Identifier: MIT
// AfxMessageBox as a dialog of the framework: drawn caption with the
// program's name, owned by the main window, the classic keyboard rules and
// the result of each way out.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows a message box from inside the test dialog and acts on it.
int showMessageBox(UINT type, const std::function<void(CWnd& box, CWnd& owner)>& act) {
    TestDlg dialog;
    MainWindow main(dialog);
    int result = -1;
    runModal(dialog, [&](CWnd& owner) {
        fwtest::whenModal([&](CWnd& box) { act(box, owner); });
        result = AfxMessageBox("Disk full.", type);
    });
    return result;
}

TEST(MessageBox, IsAFramedDialogOfTheMainWindowWithItsTextAndIcon) {
    const int result = showMessageBox(MB_ICONEXCLAMATION, [](CWnd& box, CWnd& owner) {
        QWidget* window = fwtest::windowOf(&box);
        EXPECT_EQ(window->parentWidget(), fwtest::windowOf(&owner));
        EXPECT_TRUE(window->isModal());
        ASSERT_NE(fwtest::captionOf(&box), nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromLocal8Bit(testApp().m_pszAppName));
        bool textShown = false;
        bool iconShown = false;
        for (const QLabel* label : fwtest::clientOf(&box)->findChildren<QLabel*>()) {
            textShown |= label->text() == QStringLiteral("Disk full.");
            iconShown |= !label->pixmap().isNull();
        }
        EXPECT_TRUE(textShown);
        EXPECT_TRUE(iconShown);
        auto* ok = static_cast<QPushButton*>(fwtest::controlOf(&box, IDOK));
        EXPECT_EQ(focused(), ok);
        EXPECT_TRUE(ok->isDefault());
        press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
}

struct Answer {
    const char* name;
    UINT type;
    std::function<void(CWnd& box)> act;
    int result;
};

TEST(MessageBox, EachWayOutGivesItsButton) {
    const Answer answers[] = {
        {"Escape with only OK means OK", MB_OK, [](CWnd&) { press(Qt::Key_Escape); }, IDOK},
        {"Escape means Cancel", MB_OKCANCEL, [](CWnd&) { press(Qt::Key_Escape); }, IDCANCEL},
        {"close box means Cancel", MB_RETRYCANCEL, [](CWnd& box) { box.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); },
         IDCANCEL},
        {"Escape without Cancel does nothing", MB_YESNO,
         [](CWnd& box) {
             press(Qt::Key_Escape);
             EXPECT_EQ(fwtest::activeModalWnd(), &box);
             click(box, IDNO);
         },
         IDNO},
        {"Tab, then Enter on the focused button", MB_YESNOCANCEL,
         [](CWnd&) {
             press(Qt::Key_Tab);
             press(Qt::Key_Return);
         },
         IDNO},
    };
    for (const Answer& answer : answers) {
        EXPECT_EQ(showMessageBox(answer.type, [&answer](CWnd& box, CWnd&) { answer.act(box); }), answer.result)
            << answer.name;
    }
}

}  // namespace
