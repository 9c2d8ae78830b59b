// SPDX-License-Identifier: MIT
// Running a dialog modally from a template the caller holds, which is how
// DoModal runs a template of the resources and how the message box runs the
// template it builds.
#ifndef FRAMEWORK_MODALDIALOG_H
#define FRAMEWORK_MODALDIALOG_H

#include "Dialog.h"
#include "ResourceFile.h"

namespace fw {

// Creates the dialog's window from the template, owned by parent or else by
// the main window, runs its modal loop and returns the EndDialog result;
// -1 when the dialog is already running or there is no toolkit.
INT_PTR runModalDialog(CDialog& dialog, const res::DialogTemplate& dialogTemplate, CWnd* parent);

}  // namespace fw

#endif
