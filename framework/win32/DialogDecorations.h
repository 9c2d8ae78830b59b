// SPDX-License-Identifier: MIT
// What the framework adds to every dialog the dialog manager builds from a
// template: its pictures drawn to the dialog's scale and its controls'
// names for screen readers. Made as the dialog is initialised, before the
// program's OnInitDialog, and ended with the window.
#ifndef FRAMEWORK_WIN32_DIALOGDECORATIONS_H
#define FRAMEWORK_WIN32_DIALOGDECORATIONS_H

#include "ControlNames.h"
#include "PictureScale.h"

namespace fw {

class DialogDecorations {
public:
    // The dialog built from template templateId of the executable; nothing
    // is added when the template cannot be read.
    DialogDecorations(HWND dialog, UINT templateId);

private:
    PictureScale m_pictures;  // destroyed last: its bitmaps outlive the names
    ControlNames m_names;
};

}  // namespace fw

#endif
