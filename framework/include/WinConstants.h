// SPDX-License-Identifier: MIT
// Numeric constants of the classic window system: styles, control classes,
// dialog ids, messages, commands and metrics, with their documented values.
// Plain #defines of numbers only, so that the resource compiler can read this
// header as well as C++.
#ifndef FRAMEWORK_WINCONSTANTS_H
#define FRAMEWORK_WINCONSTANTS_H

#if defined(_WIN32) && !defined(RC_INVOKED)
// A Windows program takes the constants, types and helpers from the window
// system's own headers (ANSI: UNICODE stays undefined).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// CWnd names two member functions like these API macros; the API itself
// stays reachable as GetDlgItemTextA and SetDlgItemTextA. Without this, a
// class that includes this header would override GetDlgItemTextA while the
// calculation core, which never sees windows.h, calls GetDlgItemText.
#undef GetDlgItemText
#undef SetDlgItemText
#else

// Window styles
#define WS_OVERLAPPED        0x00000000
#define WS_POPUP             0x80000000
#define WS_CHILD             0x40000000
#define WS_MINIMIZE          0x20000000
#define WS_VISIBLE           0x10000000
#define WS_DISABLED          0x08000000
#define WS_CLIPSIBLINGS      0x04000000
#define WS_CLIPCHILDREN      0x02000000
#define WS_MAXIMIZE          0x01000000
#define WS_CAPTION           0x00C00000
#define WS_BORDER            0x00800000
#define WS_DLGFRAME          0x00400000
#define WS_VSCROLL           0x00200000
#define WS_HSCROLL           0x00100000
#define WS_SYSMENU           0x00080000
#define WS_THICKFRAME        0x00040000
#define WS_GROUP             0x00020000
#define WS_TABSTOP           0x00010000
#define WS_MINIMIZEBOX       0x00020000
#define WS_MAXIMIZEBOX       0x00010000

// Extended window styles
#define WS_EX_DLGMODALFRAME  0x00000001
#define WS_EX_TRANSPARENT    0x00000020
#define WS_EX_CLIENTEDGE     0x00000200
#define WS_EX_RIGHT          0x00001000
#define WS_EX_STATICEDGE     0x00020000
#define WS_EX_APPWINDOW      0x00040000

// Dialog styles
#define DS_ABSALIGN          0x0001
#define DS_SYSMODAL          0x0002
#define DS_3DLOOK            0x0004
#define DS_FIXEDSYS          0x0008
#define DS_NOFAILCREATE      0x0010
#define DS_LOCALEDIT         0x0020
#define DS_SETFONT           0x0040
#define DS_MODALFRAME        0x0080
#define DS_NOIDLEMSG         0x0100
#define DS_SETFOREGROUND     0x0200
#define DS_CONTROL           0x0400
#define DS_CENTER            0x0800
#define DS_CENTERMOUSE       0x1000
#define DS_CONTEXTHELP       0x2000
#define DS_SHELLFONT         0x0048

// Button styles
#define BS_PUSHBUTTON        0x0000
#define BS_DEFPUSHBUTTON     0x0001
#define BS_CHECKBOX          0x0002
#define BS_AUTOCHECKBOX      0x0003
#define BS_RADIOBUTTON       0x0004
#define BS_GROUPBOX          0x0007
#define BS_AUTORADIOBUTTON   0x0009
#define BS_MULTILINE         0x2000
#define BS_TYPEMASK          0x000F

// Edit styles
#define ES_LEFT              0x0000
#define ES_CENTER            0x0001
#define ES_RIGHT             0x0002
#define ES_MULTILINE         0x0004
#define ES_UPPERCASE         0x0008
#define ES_LOWERCASE         0x0010
#define ES_PASSWORD          0x0020
#define ES_AUTOVSCROLL       0x0040
#define ES_AUTOHSCROLL       0x0080
#define ES_NOHIDESEL         0x0100
#define ES_READONLY          0x0800
#define ES_NUMBER            0x2000

// Static styles
#define SS_LEFT              0x0000
#define SS_CENTER            0x0001
#define SS_RIGHT             0x0002
#define SS_ICON              0x0003
#define SS_BLACKRECT         0x0004
#define SS_GRAYRECT          0x0005
#define SS_WHITERECT         0x0006
#define SS_BLACKFRAME        0x0007
#define SS_SIMPLE            0x000B
#define SS_LEFTNOWORDWRAP    0x000C
#define SS_BITMAP            0x000E
#define SS_TYPEMASK          0x001F
#define SS_REALSIZECONTROL   0x0040
#define SS_NOPREFIX          0x0080
#define SS_NOTIFY            0x0100
#define SS_CENTERIMAGE       0x0200
#define SS_RIGHTJUST         0x0400
#define SS_REALSIZEIMAGE     0x0800
#define SS_SUNKEN            0x1000

// Dialog box command ids
#define IDOK                 1
#define IDCANCEL             2
#define IDABORT              3
#define IDRETRY              4
#define IDIGNORE             5
#define IDYES                6
#define IDNO                 7

// Resource type ordinals
#define RT_CURSOR            1
#define RT_BITMAP            2
#define RT_ICON              3
#define RT_MENU              4
#define RT_DIALOG            5
#define RT_STRING            6
#define RT_ACCELERATOR       9
#define RT_RCDATA            10
#define RT_GROUP_CURSOR      12
#define RT_GROUP_ICON        14
#define RT_VERSION           16
#define RT_MANIFEST          24

// Version resource
#define VS_VERSION_INFO      1
#define VS_FFI_FILEFLAGSMASK 0x0000003F
#define VS_FF_DEBUG          0x00000001
#define VOS__WINDOWS32       0x00000004
#define VOS_NT_WINDOWS32     0x00040004
#define VFT_APP              0x00000001
#define VFT2_UNKNOWN         0x00000000

// Language
#define LANG_NEUTRAL         0x00
#define LANG_ENGLISH         0x09
#define SUBLANG_NEUTRAL      0x00
#define SUBLANG_DEFAULT      0x01
#define SUBLANG_ENGLISH_US   0x01

// Messages
#define WM_CREATE            0x0001
#define WM_DESTROY           0x0002
#define WM_SETFOCUS          0x0007
#define WM_SETTEXT           0x000C
#define WM_GETTEXT           0x000D
#define WM_PAINT             0x000F
#define WM_CLOSE             0x0010
#define WM_ERASEBKGND        0x0014
#define WM_ICONERASEBKGND    0x0027
#define WM_SETFONT           0x0030
#define WM_QUERYDRAGICON     0x0037
#define WM_SETICON           0x0080
#define WM_KEYDOWN           0x0100
#define WM_INITDIALOG        0x0110
#define WM_COMMAND           0x0111
#define WM_SYSCOMMAND        0x0112
#define WM_USER              0x0400
#define DM_GETDEFID          (WM_USER + 0)
#define DM_SETDEFID          (WM_USER + 1)
#define DC_HASDEFID          0x534B

// Notifications
#define BN_CLICKED           0

// System commands
#define SC_SIZE              0xF000
#define SC_MOVE              0xF010
#define SC_MINIMIZE          0xF020
#define SC_MAXIMIZE          0xF030
#define SC_CLOSE             0xF060
#define SC_KEYMENU           0xF100
#define SC_RESTORE           0xF120
#define SC_DEFAULT           0xF160
#define SC_CONTEXTHELP       0xF180

// Menu flags
#define MF_STRING            0x0000
#define MF_ENABLED           0x0000
#define MF_GRAYED            0x0001
#define MF_DISABLED          0x0002
#define MF_CHECKED           0x0008
#define MF_SEPARATOR         0x0800

// Icons
#define ICON_SMALL           0
#define ICON_BIG             1

// System metrics
#define SM_CXSCREEN          0
#define SM_CYSCREEN          1
#define SM_CXICON            11
#define SM_CYICON            12
#define SM_CXSMICON          49
#define SM_CYSMICON          50

// Message box styles
#define MB_OK                0x0000
#define MB_OKCANCEL          0x0001
#define MB_ABORTRETRYIGNORE  0x0002
#define MB_YESNOCANCEL       0x0003
#define MB_YESNO             0x0004
#define MB_RETRYCANCEL       0x0005
#define MB_TYPEMASK          0x000F
#define MB_ICONHAND          0x0010
#define MB_ICONQUESTION      0x0020
#define MB_ICONEXCLAMATION   0x0030
#define MB_ICONINFORMATION   0x0040
#define MB_ICONMASK          0x00F0

// System icons (LoadIcon with no instance)
#define IDI_HAND             32513
#define IDI_QUESTION         32514
#define IDI_EXCLAMATION      32515
#define IDI_ASTERISK         32516

// Drawing, owner-drawn controls, timers, the mouse, the save dialog and
// the clipboard
#define SS_OWNERDRAW         0x000D
#define WM_TIMER             0x0113
#define WM_MOUSEMOVE         0x0200
#define WM_LBUTTONDOWN       0x0201
#define WM_LBUTTONUP         0x0202
#define WM_DRAWITEM          0x002B
#define WM_APP               0x8000
#define MK_LBUTTON           0x0001
#define MK_RBUTTON           0x0002
#define MK_SHIFT             0x0004
#define MK_CONTROL           0x0008
#define ODT_STATIC           5
#define ODA_DRAWENTIRE       0x0001
#define PS_SOLID             0
#define PS_DASH              1
#define PS_DOT               2
#define PS_NULL              5
#define NULL_BRUSH           5
#define NULL_PEN             8
#define TRANSPARENT          1
#define OPAQUE               2
#define DT_TOP               0x0000
#define DT_LEFT              0x0000
#define DT_CENTER            0x0001
#define DT_RIGHT             0x0002
#define DT_VCENTER           0x0004
#define DT_BOTTOM            0x0008
#define DT_WORDBREAK         0x0010
#define DT_SINGLELINE        0x0020
#define DT_NOCLIP            0x0100
#define DT_NOPREFIX          0x0800
#define NULLREGION           1
#define SIMPLEREGION         2
#define COMPLEXREGION        3
#define CF_TEXT              1
#define OFN_OVERWRITEPROMPT  0x00000002
#define OFN_HIDEREADONLY     0x00000004
#define OFN_PATHMUSTEXIST    0x00000800

// Appended for the framework layer.
// System command of a click on the caption icon (opens the system menu).
#define SC_MOUSEMENU         0xF090

#endif

// What the window system's headers leave to the class library.
// Predefined control class ordinals in dialog templates
#define CLASS_BUTTON    0x0080
#define CLASS_EDIT      0x0081
#define CLASS_STATIC    0x0082
#define CLASS_LISTBOX   0x0083
#define CLASS_SCROLLBAR 0x0084
#define CLASS_COMBOBOX  0x0085

// Dialog ids
#define IDC_STATIC (-1)
#define ID_HELP    0xE146

#endif
