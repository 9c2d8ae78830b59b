// SPDX-License-Identifier: MIT
// The numbers of the controls beyond buttons, edits and statics: check
// boxes and radio buttons, drop-down lists, the list view and the tab
// control (common controls version 5), with their documented values.
// Plain #defines of numbers and class names only, so that the resource
// compiler can read this header as well as C++.
#ifndef FRAMEWORK_CONTROLCONSTANTS_H
#define FRAMEWORK_CONTROLCONSTANTS_H

#include "WinConstants.h"

#if defined(_WIN32) && !defined(RC_INVOKED)
#include <commctrl.h>
#else

// Button states and window commands
#define BST_UNCHECKED        0x0000
#define BST_CHECKED          0x0001
#define SW_HIDE              0
#define SW_SHOW              5

// Combo box styles, results and notifications
#define CBS_DROPDOWNLIST     0x0003
#define CBS_SORT             0x0100
#define CBS_HASSTRINGS       0x0200
#define CB_ERR               (-1)
#define CBN_SELCHANGE        1

// Edit notifications
#define EN_CHANGE            0x0300

// Common controls' window classes
#define WC_LISTVIEWA         "SysListView32"
#define WC_TABCONTROLA       "SysTabControl32"

// List view styles, formats, states and notifications
#define LVS_REPORT           0x0001
#define LVS_SINGLESEL        0x0004
#define LVS_SHOWSELALWAYS    0x0008
#define LVS_NOSORTHEADER     0x8000
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVCFMT_LEFT          0x0000
#define LVCFMT_RIGHT         0x0001
#define LVIS_FOCUSED         0x0001
#define LVIS_SELECTED        0x0002
#define LVIF_STATE           0x0008
#define LVNI_ALL             0x0000
#define LVNI_SELECTED        0x0002
#define LVN_FIRST            (0U - 100U)
#define LVN_ITEMCHANGED      (LVN_FIRST - 1)

// Tab control notifications
#define TCN_FIRST            (0U - 550U)
#define TCN_SELCHANGE        (TCN_FIRST - 1)

// Messages
#define WM_NOTIFY            0x004E

#endif

// Static style the common headers leave out of older lists.
#ifndef SS_OWNERDRAW
#define SS_OWNERDRAW 0x000D
#endif

#endif
