// SPDX-License-Identifier: MIT
// What both realisations share about running a program and its dialogs:
// fw::runInstance (declared in WinApp.h, as CWinApp's friend) and the owner
// of a dialog.
#ifndef FRAMEWORK_COMMON_STARTUP_H
#define FRAMEWORK_COMMON_STARTUP_H

#include "Dialog.h"
#include "WinApp.h"

namespace fw {

// The window that owns a dialog: its parent, or else the main window, unless
// the dialog is the main window; nullptr when that has no window.
HWND dialogOwner(const CDialog& dialog, CWnd* parent);

}  // namespace fw

#endif
