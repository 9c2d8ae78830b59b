// SPDX-License-Identifier: MIT
// The class library's wrappers of a dialog's controls: check boxes and
// radio buttons, drop-down lists, the report-style list and the tab
// control, each attached to a control of a running dialog by its id
// (DDX_Control in DoDataExchange, or SubclassDlgItem), and the message-map
// entries of their notifications.
#ifndef FRAMEWORK_CONTROLS_H
#define FRAMEWORK_CONTROLS_H

#include "AfxString.h"
#include "ControlConstants.h"
#include "MessageMap.h"
#include "Wnd.h"

#ifndef _WIN32
// The header of every WM_NOTIFY. Without a window system of its own a
// control has no handle: hwndFrom is its dialog's.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

// LVN_ITEMCHANGED: which item's state changed, from what to what.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;
#endif

// A control of a dialog, reached through the dialog's window and the
// control's id; every call does nothing (or fails) until it is attached.
class CDialogItem {
public:
    CDialogItem() = default;
    CDialogItem(const CDialogItem&) = delete;
    CDialogItem& operator=(const CDialogItem&) = delete;
    virtual ~CDialogItem() = default;

    // Attaches to the control nID of the running dialog pParent; FALSE when
    // the dialog has no such control.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    int GetDlgCtrlID() const { return m_nID; }

    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // SW_SHOW or SW_HIDE; returns whether it was visible before.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void SetFocus();

protected:
    HWND m_hWndDlg = nullptr;  // the dialog that holds the control
    int m_nID = 0;
};

// A push button, check box or radio button.
class CButton : public CDialogItem {
public:
    int GetCheck() const;  // BST_CHECKED or BST_UNCHECKED
    void SetCheck(int nCheck);
};

// A drop-down list (CBS_DROPDOWNLIST): indexes from 0, CB_ERR for none.
class CComboBox : public CDialogItem {
public:
    int AddString(LPCTSTR lpszString);  // the new item's index
    int GetCount() const;
    int GetCurSel() const;
    // Selects the item without CBN_SELCHANGE; -1 selects none and returns
    // CB_ERR, as does an index past the end, which changes nothing.
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, CString& rString) const;
};

// A list view in report view: columns, rows of items and their subitems.
class CListCtrl : public CDialogItem {
public:
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    // The new row's index, or -1.
    int InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    // Removes every row, the columns staying.
    BOOL DeleteAllItems();
    // The next item after nItem (-1: from the start) with the state
    // LVNI_SELECTED, or any item with LVNI_ALL; -1 when there is none.
    int GetNextItem(int nItem, int nFlags) const;
    // LVIS_SELECTED and LVIS_FOCUSED of nItem, as nMask chooses; sends
    // LVN_ITEMCHANGED for each item whose state changes.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
};

// A tab control: a row of tabs, one selected.
class CTabCtrl : public CDialogItem {
public:
    int InsertItem(int nItem, LPCTSTR lpszItem);  // the new tab's index, or -1
    int GetItemCount() const;
    int GetCurSel() const;
    // Selects the tab without TCN_SELCHANGE; returns the previous one.
    int SetCurSel(int nItem);
};

// Attaches the member to the dialog's control when the dialog starts.
void DDX_Control(CDataExchange* pDX, int nIDC, CDialogItem& rControl);

// Message-map entries of the controls' notifications.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn)     ON_CONTROL(EN_CHANGE, id, memberFxn)

// WM_NOTIFY from the control id with the code: the handler takes the
// notification's header and may set the result.
#define ON_NOTIFY(code, id, memberFxn)                                                                     \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),                     \
     [](CCmdTarget& target, WPARAM, LPARAM lParam) -> LRESULT {                                            \
         LRESULT result = 0;                                                                               \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)(NMHDR*, LRESULT*)>(memberFxn))( \
             reinterpret_cast<NMHDR*>(lParam), &result);                                                   \
         return result;                                                                                    \
     }},

#endif
