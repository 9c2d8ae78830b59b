// SPDX-License-Identifier: MIT
// The control wrappers on the window system's own controls: each call is
// the control's message.
#include "Controls.h"

#include <string>

namespace {

HWND itemOf(HWND dialog, int id) { return dialog ? GetDlgItem(dialog, id) : nullptr; }

// -1 (CB_ERR, no item) when there is no such control.
LRESULT send(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    const HWND item = itemOf(dialog, id);
    return item ? SendMessageA(item, message, wParam, lParam) : -1;
}

// The window system's text calls take writable strings they do not change.
LPSTR writable(LPCTSTR text) { return const_cast<LPSTR>(text ? text : ""); }

}  // namespace

BOOL CDialogItem::SubclassDlgItem(UINT nID, CWnd* pParent) {
    const HWND dialog = pParent ? pParent->m_hWnd : nullptr;
    if (itemOf(dialog, static_cast<int>(nID)) == nullptr)
        return FALSE;
    m_hWndDlg = dialog;
    m_nID = static_cast<int>(nID);
    return TRUE;
}

BOOL CDialogItem::EnableWindow(BOOL bEnable) {
    const HWND item = itemOf(m_hWndDlg, m_nID);
    return item ? ::EnableWindow(item, bEnable) : FALSE;
}

BOOL CDialogItem::IsWindowEnabled() const {
    const HWND item = itemOf(m_hWndDlg, m_nID);
    return item ? ::IsWindowEnabled(item) : FALSE;
}

BOOL CDialogItem::ShowWindow(int nCmdShow) {
    const HWND item = itemOf(m_hWndDlg, m_nID);
    return item ? ::ShowWindow(item, nCmdShow) : FALSE;
}

BOOL CDialogItem::IsWindowVisible() const {
    const HWND item = itemOf(m_hWndDlg, m_nID);
    return item ? ::IsWindowVisible(item) : FALSE;
}

// WM_NEXTDLGCTL, so that the dialog manager moves the default button too.
void CDialogItem::SetFocus() {
    if (const HWND item = itemOf(m_hWndDlg, m_nID))
        SendMessageA(m_hWndDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
}

int CButton::GetCheck() const {
    return itemOf(m_hWndDlg, m_nID) ? static_cast<int>(send(m_hWndDlg, m_nID, BM_GETCHECK)) : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) { send(m_hWndDlg, m_nID, BM_SETCHECK, static_cast<WPARAM>(nCheck)); }

int CComboBox::AddString(LPCTSTR lpszString) {
    return static_cast<int>(send(m_hWndDlg, m_nID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(writable(lpszString))));
}

int CComboBox::GetCount() const { return static_cast<int>(send(m_hWndDlg, m_nID, CB_GETCOUNT)); }

int CComboBox::GetCurSel() const { return static_cast<int>(send(m_hWndDlg, m_nID, CB_GETCURSEL)); }

int CComboBox::SetCurSel(int nSelect) {
    return static_cast<int>(send(m_hWndDlg, m_nID, CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
    const LRESULT length = send(m_hWndDlg, m_nID, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex));
    if (length < 0) {
        rString = CString();
        return;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    send(m_hWndDlg, m_nID, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text.data()));
    rString = CString(text.c_str());
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    return static_cast<DWORD>(send(m_hWndDlg, m_nID, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0);
    column.fmt = nFormat;
    column.cx = nWidth;
    column.pszText = writable(lpszColumnHeading);
    const int at = static_cast<int>(
        send(m_hWndDlg, m_nID, LVM_INSERTCOLUMNA, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
    // A column given no width takes its heading's, as the Qt layer's does.
    if (at >= 0 && nWidth < 0)
        send(m_hWndDlg, m_nID, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(at), LVSCW_AUTOSIZE_USEHEADER);
    return at;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = writable(lpszItem);
    return static_cast<int>(send(m_hWndDlg, m_nID, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEMA item{};
    item.iSubItem = nSubItem;
    item.pszText = writable(lpszText);
    return send(m_hWndDlg, m_nID, LVM_SETITEMTEXTA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)) > 0
               ? TRUE
               : FALSE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    char text[260] = {};
    LVITEMA item{};
    item.iSubItem = nSubItem;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    send(m_hWndDlg, m_nID, LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
    return CString(text);
}

int CListCtrl::GetItemCount() const { return static_cast<int>(send(m_hWndDlg, m_nID, LVM_GETITEMCOUNT)); }

BOOL CListCtrl::DeleteAllItems() { return send(m_hWndDlg, m_nID, LVM_DELETEALLITEMS) != 0 ? TRUE : FALSE; }

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(send(m_hWndDlg, m_nID, LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEMA item{};
    item.state = nState;
    item.stateMask = nMask;
    return send(m_hWndDlg, m_nID, LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)) > 0
               ? TRUE
               : FALSE;
}

int CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = writable(lpszItem);
    return static_cast<int>(
        send(m_hWndDlg, m_nID, TCM_INSERTITEMA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&tab)));
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(send(m_hWndDlg, m_nID, TCM_GETITEMCOUNT)); }

int CTabCtrl::GetCurSel() const { return static_cast<int>(send(m_hWndDlg, m_nID, TCM_GETCURSEL)); }

int CTabCtrl::SetCurSel(int nItem) {
    return static_cast<int>(send(m_hWndDlg, m_nID, TCM_SETCURSEL, static_cast<WPARAM>(nItem)));
}
