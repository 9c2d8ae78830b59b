// SPDX-License-Identifier: MIT
// The calculation core, built without windows.h, drives the real
// calculator window through FieldPanel: its commands read and write the
// window's edit controls. A program may include windows.h before the class
// library's headers, and the window's overrides keep their names then.
#include <windows.h>

#include "BrenlocDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The real calculator window, driven through the core while it is being
// created, then closed before it is shown.
class CoreDrivenDialog : public CBrenlocDlg {
public:
    std::string r1, zo, attenuation;

protected:
    BOOL OnInitDialog() override {
        CBrenlocDlg::OnInitDialog();
        FieldPanel& panel = *this;
        panel.SetDlgItemText(IDC_ATTEN_DB, "6");
        panel.SetDlgItemText(IDC_INPUT_DBM, "10");
        ::OnAttenToRes(panel);
        r1 = controlText(IDC_R1);
        zo = controlText(IDC_ZO);
        ::OnResToAtten(panel);
        attenuation = controlText(IDC_ATTEN_DB);
        EndDialog(IDOK);
        return TRUE;
    }

private:
    // Straight from the edit control, past the framework.
    std::string controlText(int id) const {
        char text[64] = {};
        GetDlgItemTextA(m_hWnd, id, text, sizeof text);
        return text;
    }
};

TEST(FieldPanel, CoreCommandsReadAndWriteTheWindowsEditControls) {
    CWinApp app("Brenloc");
    CoreDrivenDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.r1, "37.4");
    EXPECT_EQ(dialog.zo, "50.0");
    EXPECT_EQ(dialog.attenuation, "6.0");
}

}  // namespace
