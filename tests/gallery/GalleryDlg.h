// SPDX-License-Identifier: MIT
// The gallery's window: a drop-down list of series, a radio group of
// topologies, a check box, a list of designs, a row of views and a drawn
// picture. It shows
// what it was told in one line, so that a test of either realisation can
// read the controls' state and the notifications that reached the program.
#ifndef TESTS_GALLERY_GALLERYDLG_H
#define TESTS_GALLERY_GALLERYDLG_H

#include "Framework.h"

class CGalleryDlg : public CDialog {
public:
    CGalleryDlg();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSeriesChanged();
    afx_msg void OnTopologyClicked();
    afx_msg void OnBalancedClicked();
    afx_msg void OnResultsChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

    DECLARE_MESSAGE_MAP()

private:
    void ShowState();

    CComboBox m_series;
    CButton m_pi;
    CButton m_tee;
    CButton m_bridged;
    CButton m_balanced;
    CListCtrl m_results;
    CTabCtrl m_views;
    int m_notifications = 0;  // that the program's handlers received
};

#endif
