// SPDX-License-Identifier: MIT
// The control wrappers on the gallery's controls, built the same for both
// realisations: what the classic controls answer, what they refuse, and
// which calls tell the program (through its message map) and which do not.
#include "GalleryDlg.h"
#include "GalleryIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The gallery, with the test's checks run once it has set itself up.
class ProbedGallery : public CGalleryDlg {
public:
    explicit ProbedGallery(std::function<void(CWnd&)> checks) : m_checks(std::move(checks)) {}

    BOOL OnInitDialog() override {
        CGalleryDlg::OnInitDialog();
        m_checks(*this);
        EndDialog(IDOK);
        return TRUE;
    }

private:
    std::function<void(CWnd&)> m_checks;
};

void runChecks(std::function<void(CWnd&)> checks) {
    bool ran = false;
    ProbedGallery gallery([&](CWnd& wnd) {
        checks(wnd);
        ran = true;
    });
    EXPECT_EQ(gallery.DoModal(), IDOK);
    EXPECT_TRUE(ran);
}

std::string state(CWnd& wnd) {
    char text[160];
    wnd.GetDlgItemText(IDC_GALLERY_STATE, text, sizeof text);
    return text;
}

TEST(GalleryWrappers, DropDownListSelectsQuietlyAndRefusesWhatItHasNot) {
    runChecks([](CWnd& wnd) {
        CComboBox series;
        ASSERT_TRUE(series.SubclassDlgItem(IDC_GALLERY_SERIES, &wnd));
        EXPECT_EQ(series.GetCount(), 6);
        EXPECT_EQ(series.GetCurSel(), 2);
        EXPECT_EQ(series.SetCurSel(4), 4);
        CString text;
        series.GetLBText(4, text);
        EXPECT_STREQ(text, "E96");
        // Past the end: CB_ERR; -1: CB_ERR too, and nothing selected.
        EXPECT_EQ(series.SetCurSel(6), CB_ERR);
        EXPECT_EQ(series.SetCurSel(-1), CB_ERR);
        EXPECT_EQ(series.GetCurSel(), CB_ERR);
        series.GetLBText(6, text);
        EXPECT_STREQ(text, "");
        EXPECT_EQ(series.AddString("E3"), 6);
        EXPECT_EQ(series.GetCount(), 7);
        // None of it told the program.
        EXPECT_EQ(state(wnd), "E24, Pi, unbalanced, row -1, view 0, 0 told");
    });
}

TEST(GalleryWrappers, ListSelectionTellsTheProgramAndRowsAreFoundAgain) {
    runChecks([](CWnd& wnd) {
        CListCtrl results;
        ASSERT_TRUE(results.SubclassDlgItem(IDC_GALLERY_RESULTS, &wnd));
        EXPECT_EQ(results.GetItemCount(), 4);
        EXPECT_STREQ(results.GetItemText(2, 1), "71.2");
        EXPECT_EQ(results.GetNextItem(-1, LVNI_SELECTED), -1);
        EXPECT_EQ(results.GetNextItem(2, LVNI_ALL), 3);
        EXPECT_EQ(results.GetNextItem(3, LVNI_ALL), -1);
        EXPECT_TRUE(results.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
        EXPECT_EQ(results.GetNextItem(-1, LVNI_SELECTED), 2);
        EXPECT_EQ(state(wnd), "E24, Pi, unbalanced, row 2, view 0, 1 told");
        // A single-selection list moves its selection.
        EXPECT_TRUE(results.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
        EXPECT_EQ(results.GetNextItem(-1, LVNI_SELECTED), 0);
        EXPECT_EQ(results.GetNextItem(0, LVNI_SELECTED), -1);
        EXPECT_EQ(state(wnd), "E24, Pi, unbalanced, row 0, view 0, 2 told");
        // A row past the end is appended; a subitem past the columns is refused.
        EXPECT_EQ(results.InsertItem(99, "30"), 4);
        EXPECT_TRUE(results.SetItemText(4, 2, "50.8"));
        EXPECT_STREQ(results.GetItemText(4, 2), "50.8");
        EXPECT_FALSE(results.SetItemText(4, 3, "x"));
        EXPECT_FALSE(results.SetItemText(7, 0, "x"));
    });
}

TEST(GalleryWrappers, TabsCheckBoxesAndVisibilityChangeQuietly) {
    runChecks([](CWnd& wnd) {
        CTabCtrl views;
        ASSERT_TRUE(views.SubclassDlgItem(IDC_GALLERY_TABS, &wnd));
        EXPECT_EQ(views.GetItemCount(), 3);
        EXPECT_EQ(views.SetCurSel(2), 0);
        EXPECT_EQ(views.GetCurSel(), 2);
        EXPECT_EQ(views.SetCurSel(3), -1);
        EXPECT_EQ(views.GetCurSel(), 2);

        CButton balanced;
        ASSERT_TRUE(balanced.SubclassDlgItem(IDC_GALLERY_BALANCED, &wnd));
        balanced.SetCheck(BST_CHECKED);
        EXPECT_EQ(balanced.GetCheck(), BST_CHECKED);
        EXPECT_TRUE(balanced.IsWindowEnabled());
        EXPECT_FALSE(balanced.EnableWindow(FALSE));  // it was enabled
        EXPECT_FALSE(balanced.IsWindowEnabled());
        EXPECT_TRUE(balanced.EnableWindow(TRUE));  // it was disabled
        // Visible by its style, though the dialog is not on screen yet.
        EXPECT_TRUE(balanced.ShowWindow(SW_HIDE));
        EXPECT_FALSE(balanced.ShowWindow(SW_SHOW));
        EXPECT_EQ(state(wnd), "E24, Pi, unbalanced, row -1, view 0, 0 told");
    });
}

TEST(GalleryWrappers, AWrapperOfNoControlDoesNothing) {
    runChecks([](CWnd& wnd) {
        CButton none;
        EXPECT_FALSE(none.SubclassDlgItem(9999, &wnd));
        EXPECT_FALSE(none.SubclassDlgItem(IDC_GALLERY_PI, nullptr));
        EXPECT_EQ(none.GetCheck(), BST_UNCHECKED);
        EXPECT_FALSE(none.EnableWindow(FALSE));
        EXPECT_FALSE(none.IsWindowVisible());
        CComboBox list;
        EXPECT_EQ(list.AddString("E6"), CB_ERR);
        EXPECT_EQ(list.GetCurSel(), CB_ERR);
    });
}

}  // namespace
