// SPDX-License-Identifier: MIT
// The colours CWinApp::SetDialogBkColor gives every dialog and its static
// controls, answered through the control-colour messages.
#ifndef FRAMEWORK_WIN32_DIALOGCOLOURS_H
#define FRAMEWORK_WIN32_DIALOGCOLOURS_H

#include "AfxTypes.h"

namespace fw {

void setDialogColours(COLORREF ground, COLORREF text);

// For WM_CTLCOLORDLG and WM_CTLCOLORSTATIC: sets the colours on the device
// context and returns the ground's solid brush. nullptr for every other
// message, for edit controls (disabled and read-only ones ask as statics
// but keep the system's colours), while no colours are set, and while a
// high-contrast scheme is on.
HBRUSH dialogGroundBrush(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace fw

#endif
