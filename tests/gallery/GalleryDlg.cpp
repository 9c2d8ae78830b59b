// SPDX-License-Identifier: MIT
#include "GalleryDlg.h"

#include "GalleryIds.h"
#include "GalleryPicture.h"

#include <cstdio>

namespace {

const char* const kSeries[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
const char* const kViews[] = {"Schematic", "Response", "Parts"};
// Attenuation, R1 and R2 of 50-ohm Pi pads.
const char* const kDesigns[][3] = {
    {"3", "17.6", "292"}, {"6", "37.4", "150"}, {"10", "71.2", "96.2"}, {"20", "248", "61.1"}};

}  // namespace

BEGIN_MESSAGE_MAP(CGalleryDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_GALLERY_SERIES, &CGalleryDlg::OnSeriesChanged)
    ON_BN_CLICKED(IDC_GALLERY_PI, &CGalleryDlg::OnTopologyClicked)
    ON_BN_CLICKED(IDC_GALLERY_TEE, &CGalleryDlg::OnTopologyClicked)
    ON_BN_CLICKED(IDC_GALLERY_BRIDGED, &CGalleryDlg::OnTopologyClicked)
    ON_BN_CLICKED(IDC_GALLERY_BALANCED, &CGalleryDlg::OnBalancedClicked)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_GALLERY_RESULTS, &CGalleryDlg::OnResultsChanged)
    ON_NOTIFY(TCN_SELCHANGE, IDC_GALLERY_TABS, &CGalleryDlg::OnViewChanged)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CGalleryDlg::CGalleryDlg() : CDialog(IDD_GALLERY) {}

void CGalleryDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GALLERY_SERIES, m_series);
    DDX_Control(pDX, IDC_GALLERY_PI, m_pi);
    DDX_Control(pDX, IDC_GALLERY_TEE, m_tee);
    DDX_Control(pDX, IDC_GALLERY_BRIDGED, m_bridged);
    DDX_Control(pDX, IDC_GALLERY_BALANCED, m_balanced);
    DDX_Control(pDX, IDC_GALLERY_RESULTS, m_results);
    DDX_Control(pDX, IDC_GALLERY_TABS, m_views);
}

BOOL CGalleryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const char* series : kSeries)
        m_series.AddString(series);
    m_series.SetCurSel(2);
    m_pi.SetCheck(BST_CHECKED);

    m_results.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_results.InsertColumn(0, "dB", LVCFMT_LEFT, 40);
    m_results.InsertColumn(1, "R1", LVCFMT_RIGHT, 60);
    m_results.InsertColumn(2, "R2", LVCFMT_RIGHT, 60);
    for (int row = 0; row < static_cast<int>(std::size(kDesigns)); ++row) {
        m_results.InsertItem(row, kDesigns[row][0]);
        m_results.SetItemText(row, 1, kDesigns[row][1]);
        m_results.SetItemText(row, 2, kDesigns[row][2]);
    }

    for (int tab = 0; tab < static_cast<int>(std::size(kViews)); ++tab)
        m_views.InsertItem(tab, kViews[tab]);
    m_views.SetCurSel(0);
    SetDlgItemText(IDC_GALLERY_PAGE, kViews[0]);
    m_notifications = 0;  // what the program set up itself does not count
    ShowState();
    return TRUE;
}

void CGalleryDlg::OnSeriesChanged() {
    ++m_notifications;
    ShowState();
}

void CGalleryDlg::OnTopologyClicked() {
    ++m_notifications;
    ShowState();
}

// A balanced pad has no bridged form here: the choice is greyed.
void CGalleryDlg::OnBalancedClicked() {
    ++m_notifications;
    m_bridged.EnableWindow(m_balanced.GetCheck() != BST_CHECKED);
    ShowState();
}

// Only a row becoming selected counts: the list may tell of the focus, or
// of the row losing it, in notifications of their own.
void CGalleryDlg::OnResultsChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
        ++m_notifications;
    ShowState();
    *pResult = 0;
}

void CGalleryDlg::OnViewChanged(NMHDR*, LRESULT* pResult) {
    ++m_notifications;
    const int view = m_views.GetCurSel();
    SetDlgItemText(IDC_GALLERY_PAGE, view >= 0 ? kViews[view] : "");
    // The parts have no page line of their own.
    if (CDialogItem page; page.SubclassDlgItem(IDC_GALLERY_PAGE, this))
        page.ShowWindow(view == 2 ? SW_HIDE : SW_SHOW);
    ShowState();
    *pResult = 0;
}

void CGalleryDlg::ShowState() {
    CString series;
    if (m_series.GetCurSel() != CB_ERR)
        m_series.GetLBText(m_series.GetCurSel(), series);
    const char* topology = m_pi.GetCheck()        ? "Pi"
                           : m_tee.GetCheck()     ? "T"
                           : m_bridged.GetCheck() ? "Bridged T"
                                                  : "none";
    char state[160];
    std::snprintf(state, sizeof state, "%s, %s, %s, row %d, view %d, %d told", static_cast<LPCTSTR>(series), topology,
                  m_balanced.GetCheck() ? "balanced" : "unbalanced", m_results.GetNextItem(-1, LVNI_SELECTED),
                  m_views.GetCurSel(), m_notifications);
    SetDlgItemText(IDC_GALLERY_STATE, state);
}

void CGalleryDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl != IDC_GALLERY_PICTURE)
        return;
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const RECT& item = lpDrawItemStruct->rcItem;
    DrawGalleryPicture(dc, CRect(item.left, item.top, item.right, item.bottom));
    dc.Detach();
}
