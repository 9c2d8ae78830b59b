// SPDX-License-Identifier: MIT
// The control wrappers on the toolkit's widgets. The classic calls that
// change a selection send no notification, so neither do these: the
// toolkit's signals are blocked while they work.
#include "Controls.h"

#include "AnsiCodePage.h"
#include "DialogControls.h"
#include "ListControl.h"
#include "WindowHandle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

QString fromAnsi(LPCTSTR text) { return QString::fromStdU16String(fw::ansiToUtf16(text ? text : "")); }

CString toAnsi(const QString& text) { return CString(fw::utf16ToAnsi(text.toStdU16String()).c_str()); }

// The widget of the attached control, as the wrapper's type expects it.
template <typename Widget>
Widget* widgetOf(HWND dialog, int id) {
    const fw::Control* control = dialog ? dialog->control(id) : nullptr;
    return control ? dynamic_cast<Widget*>(control->widget.data()) : nullptr;
}

}  // namespace

BOOL CDialogItem::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND dialog = pParent ? pParent->m_hWnd : nullptr;
    if (dialog == nullptr || dialog->control(static_cast<int>(nID)) == nullptr)
        return FALSE;
    m_hWndDlg = dialog;
    m_nID = static_cast<int>(nID);
    return TRUE;
}

BOOL CDialogItem::EnableWindow(BOOL bEnable) {
    QWidget* widget = widgetOf<QWidget>(m_hWndDlg, m_nID);
    if (widget == nullptr)
        return FALSE;
    const bool wasDisabled = !widget->isEnabled();
    widget->setEnabled(bEnable != FALSE);
    return wasDisabled ? TRUE : FALSE;
}

BOOL CDialogItem::IsWindowEnabled() const {
    const QWidget* widget = widgetOf<QWidget>(m_hWndDlg, m_nID);
    return widget && widget->isEnabled() ? TRUE : FALSE;
}

BOOL CDialogItem::ShowWindow(int nCmdShow) {
    QWidget* widget = widgetOf<QWidget>(m_hWndDlg, m_nID);
    if (widget == nullptr)
        return FALSE;
    const bool wasVisible = widget->isVisibleTo(widget->parentWidget());
    widget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible ? TRUE : FALSE;
}

BOOL CDialogItem::IsWindowVisible() const {
    const QWidget* widget = widgetOf<QWidget>(m_hWndDlg, m_nID);
    return widget && widget->isVisible() ? TRUE : FALSE;
}

void CDialogItem::SetFocus() {
    if (fw::Control* control = m_hWndDlg ? m_hWndDlg->control(m_nID) : nullptr)
        m_hWndDlg->focusControl(*control, Qt::OtherFocusReason);
}

int CButton::GetCheck() const {
    const auto* button = widgetOf<QAbstractButton>(m_hWndDlg, m_nID);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
    if (auto* button = widgetOf<QAbstractButton>(m_hWndDlg, m_nID); button && button->isCheckable())
        button->setChecked(nCheck == BST_CHECKED);
}

int CComboBox::AddString(LPCTSTR lpszString) {
    auto* combo = widgetOf<QComboBox>(m_hWndDlg, m_nID);
    if (combo == nullptr)
        return CB_ERR;
    const QSignalBlocker quiet(combo);
    combo->addItem(fromAnsi(lpszString));
    // The classic list selects nothing until told to.
    if (combo->count() == 1)
        combo->setCurrentIndex(-1);
    return combo->count() - 1;
}

int CComboBox::GetCount() const {
    const auto* combo = widgetOf<QComboBox>(m_hWndDlg, m_nID);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    const auto* combo = widgetOf<QComboBox>(m_hWndDlg, m_nID);
    return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
    auto* combo = widgetOf<QComboBox>(m_hWndDlg, m_nID);
    if (combo == nullptr)
        return CB_ERR;
    // -1 clears the selection; an index past the end leaves it as it is.
    const QSignalBlocker quiet(combo);
    if (nSelect >= combo->count())
        return CB_ERR;
    combo->setCurrentIndex(nSelect < 0 ? -1 : nSelect);
    return nSelect < 0 ? CB_ERR : nSelect;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
    const auto* combo = widgetOf<QComboBox>(m_hWndDlg, m_nID);
    rString = combo && nIndex >= 0 && nIndex < combo->count() ? toAnsi(combo->itemText(nIndex)) : CString();
}

// The list always selects whole rows.
DWORD CListCtrl::SetExtendedStyle(DWORD) { return 0; }

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth) {
    auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list ? list->insertColumn(nCol, fromAnsi(lpszColumnHeading), (nFormat & LVCFMT_RIGHT) != 0, nWidth) : -1;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list ? list->insertItem(nItem, fromAnsi(lpszItem)) : -1;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list && list->setItemText(nItem, nSubItem, fromAnsi(lpszText)) ? TRUE : FALSE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    const auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list ? toAnsi(list->itemText(nItem, nSubItem)) : CString();
}

int CListCtrl::GetItemCount() const {
    const auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list ? list->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteAllItems() {
    auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    if (list == nullptr)
        return FALSE;
    list->deleteAllItems();
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    const auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list ? list->nextItem(nItem, (nFlags & LVNI_SELECTED) != 0) : -1;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    auto* list = widgetOf<fw::ReportList>(m_hWndDlg, m_nID);
    return list && list->setItemState(nItem, nState, nMask) ? TRUE : FALSE;
}

int CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    auto* tabs = widgetOf<QTabWidget>(m_hWndDlg, m_nID);
    if (tabs == nullptr || nItem < 0)
        return -1;
    const QSignalBlocker quiet(tabs);
    // The pages are the dialog's own controls: the tab control holds none.
    return tabs->insertTab(nItem, new QWidget, fromAnsi(lpszItem));
}

int CTabCtrl::GetItemCount() const {
    const auto* tabs = widgetOf<QTabWidget>(m_hWndDlg, m_nID);
    return tabs ? tabs->count() : 0;
}

int CTabCtrl::GetCurSel() const {
    const auto* tabs = widgetOf<QTabWidget>(m_hWndDlg, m_nID);
    return tabs ? tabs->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem) {
    auto* tabs = widgetOf<QTabWidget>(m_hWndDlg, m_nID);
    if (tabs == nullptr || nItem < 0 || nItem >= tabs->count())
        return -1;
    const QSignalBlocker quiet(tabs);
    const int previous = tabs->currentIndex();
    tabs->setCurrentIndex(nItem);
    return previous;
}
