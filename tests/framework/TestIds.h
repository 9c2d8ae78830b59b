// SPDX-License-Identifier: MIT
// Ids of the framework tests' resources.
#ifndef TESTS_FRAMEWORK_TESTIDS_H
#define TESTS_FRAMEWORK_TESTIDS_H

#define IDD_TEST      200
#define IDD_SMALL     201
#define IDD_MISSING   299
#define IDI_TEST      210
#define IDB_TEST      211
#define IDS_TEST_TEXT 220
#define IDS_TEST_MENU 221

#define IDM_TEST_ITEM 0x0020

#define IDC_NAME            1001
#define IDC_DISABLED_EDIT   1002
#define IDC_OVER            1003
#define IDC_PICTURE         1004
#define IDC_UNDER           1005
#define IDC_COUNT           1006
#define IDC_NESTED          1007
#define IDC_DISABLED_BUTTON 1008
#define IDC_AMOUNT          1009
#define IDC_LABEL           1010

#endif
