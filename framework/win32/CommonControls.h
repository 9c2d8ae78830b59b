// SPDX-License-Identifier: MIT
// The common controls (version 5, the classic look) that dialog templates
// name by class: registered before such a template is built, and Ctrl+Tab
// on a dialog's tab control, which the dialog manager leaves to programs.
#ifndef FRAMEWORK_WIN32_COMMONCONTROLS_H
#define FRAMEWORK_WIN32_COMMONCONTROLS_H

#include <windows.h>

namespace fw {

// Registers the list view's and tab control's classes when the dialog
// template names one of them; comctl32 is loaded only then.
void registerCommonControlsFor(UINT templateId);

// While a dialog with a tab control is open, Ctrl+Tab and Ctrl+Shift+Tab
// in it select the next or previous tab and tell the dialog
// (TCN_SELCHANGE), as a property sheet does, instead of moving the focus.
void watchTabKeys(HWND dialog);
void forgetTabKeys(HWND dialog);

}  // namespace fw

#endif
