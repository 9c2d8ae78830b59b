// SPDX-License-Identifier: MIT
// Resource and control ids of the calculator program.
// Shared by the resource script, the calculator window and the calculation core.
#ifndef BRENLOC_RES_RESOURCE_H
#define BRENLOC_RES_RESOURCE_H

// Dialog templates, strings, icon, bitmap
#define IDD_ABOUT      100
#define IDS_ABOUT_MENU 101
#define IDD_CALCULATOR 102
#define IDI_PI         128
#define IDB_PI_NETWORK 135

// System-menu command of the About entry (low four bits clear, below 0xF000)
#define IDM_ABOUT 0x0010

// Calculator window controls
#define IDC_ABOUT        1003
#define IDC_ATTEN_TO_RES 1018
#define IDC_R2_OUT       1019
#define IDC_R2_IN        1020
#define IDC_R1           1021
#define IDC_ATTEN_DB     1022
#define IDC_RES_TO_ATTEN 1023
#define IDC_INPUT_DBM    1027
#define IDC_PD_R2_IN     1028
#define IDC_PD_R1        1029
#define IDC_PD_R2_OUT    1030
#define IDC_OUTPUT_DBM   1034
#define IDC_PD_TOTAL     1035
#define IDC_INPUT_MW     1038
#define IDC_ZO           1039

#endif
