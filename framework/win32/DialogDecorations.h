// SPDX-License-Identifier: MIT
// What the framework adds to every dialog the dialog manager builds from a
// template: its pictures drawn to the dialog's scale, its controls' names
// for screen readers and a caption icon drawn for the caption's size. Made
// as the dialog is initialised, before the program's OnInitDialog, and
// ended with the window. The names come once the window and its controls
// are painted: loading COM and the annotation service would otherwise
// delay the first paint by more than the rest of the framework takes, and
// the first focus is on a button, which keeps the name the system gives it.
#ifndef FRAMEWORK_WIN32_DIALOGDECORATIONS_H
#define FRAMEWORK_WIN32_DIALOGDECORATIONS_H

#include "ControlNames.h"
#include "PictureScale.h"

#include <optional>
#include <vector>

namespace fw {

class DialogDecorations {
public:
    // The dialog built from template templateId of the executable; nothing
    // is added when the template cannot be read.
    DialogDecorations(HWND dialog, UINT templateId);

    // The dialog's timer on which nameControls runs.
    static UINT_PTR nameControlsTimer();
    void nameControls(HWND dialog);
    // WM_DESTROY: the names are taken back while the controls exist.
    void forgetNames() { m_names.clear(); }
    ~DialogDecorations();
    DialogDecorations(const DialogDecorations&) = delete;
    DialogDecorations& operator=(const DialogDecorations&) = delete;

    // The icon's own image of the caption's size (SM_CXSMICON) when it
    // comes from a resource, rather than the large one shrunk to a blur;
    // nullptr when there is none. Kept until the dialog ends.
    HICON smallIcon(HICON icon);

private:
    std::optional<res::DialogTemplate> m_template;
    std::vector<HICON> m_smallIcons;
    PictureScale m_pictures;  // destroyed last: its bitmaps outlive the names
    ControlNames m_names;
};

}  // namespace fw

#endif
