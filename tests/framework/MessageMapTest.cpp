// SPDX-License-Identifier: MIT
// Message maps: a message goes to the most derived map that names it, then
// to the base classes' maps, then to the default handling; commands no
// window handles go on to the application object's map.
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kBaseOnly = 3001;
constexpr UINT kBoth = 3002;
constexpr UINT kClickOnly = 3003;

// Windows without a window: the maps alone decide.
class BaseWnd : public CWnd {
public:
    std::string log;

protected:
    afx_msg void OnBaseOnly() { log += "base-only "; }
    afx_msg void OnBoth() { log += "base-both "; }
    afx_msg void OnPaint() { log += "base-paint "; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_COMMAND(kBaseOnly, &BaseWnd::OnBaseOnly)
    ON_COMMAND(kBoth, &BaseWnd::OnBoth)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
protected:
    afx_msg void OnBoth() { log += "derived-both "; }
    afx_msg void OnClick() { log += "derived-click "; }
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam) {
        log += "syscommand " + std::to_string(nID) + "," + std::to_string(lParam) + " ";
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_COMMAND(kBoth, &DerivedWnd::OnBoth)
    ON_BN_CLICKED(kClickOnly, &DerivedWnd::OnClick)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

TEST(MessageMap, MostDerivedEntryWinsAndUnnamedMessagesGoToTheBase) {
    DerivedWnd wnd;
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* logged;
    } cases[] = {
        {WM_COMMAND, kBaseOnly, 0, "base-only "},
        {WM_COMMAND, kBoth, 0, "derived-both "},
        {WM_COMMAND, MAKEWPARAM(kClickOnly, BN_CLICKED), 0, "derived-click "},
        {WM_COMMAND, MAKEWPARAM(kClickOnly, 5), 0, ""},  // another notification code
        {WM_COMMAND, 3999, 0, ""},
        {WM_PAINT, 0, 0, "base-paint "},
        {WM_SYSCOMMAND, IDM_TEST_ITEM | 3, 42, "syscommand 35,42 "},
        {WM_QUERYDRAGICON, 0, 0, ""},
    };
    for (const auto& c : cases) {
        wnd.log.clear();
        wnd.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_EQ(wnd.log, c.logged) << "message " << c.message << " wParam " << c.wParam;
    }
}

TEST(MessageMap, CommandsNoWindowHandlesReachTheApplicationsMap) {
    testApp().commands.clear();
    DerivedWnd wnd;
    wnd.SendMessage(WM_COMMAND, ID_HELP, 0);
    wnd.SendMessage(WM_COMMAND, kBoth, 0);
    EXPECT_EQ(testApp().commands, std::vector<UINT>{ID_HELP});
}

TEST(MessageMap, F1SendsIdHelpToTheMainWindowAndOnToTheApplication) {
    testApp().commands.clear();
    TestDlg dialog;
    MainWindow main(dialog);
    runModal(dialog, [](CWnd&) {
        press(Qt::Key_F1, Qt::ShiftModifier);  // only F1 alone asks for help
        EXPECT_TRUE(testApp().commands.empty());
        press(Qt::Key_F1);
        EXPECT_EQ(testApp().commands, std::vector<UINT>{ID_HELP});
    });
}

}  // namespace
