// SPDX-License-Identifier: MIT
// What a screen reader says of a dialog's controls: the string resource of
// each control's id, or for a picture the string of its image's id, given
// to Active Accessibility as the control's name (dynamic annotation). A
// control without such a string keeps the name the system gives it.
#ifndef FRAMEWORK_WIN32_CONTROLNAMES_H
#define FRAMEWORK_WIN32_CONTROLNAMES_H

#include "ResourceFile.h"

#include <windows.h>

#include <vector>

struct IAccPropServices;

namespace fw {

class ControlNames {
public:
    ControlNames() = default;
    ControlNames(const ControlNames&) = delete;
    ControlNames& operator=(const ControlNames&) = delete;
    // Takes back what names are left and releases the annotation service.
    ~ControlNames();

    // The dialog's children, in template (creation) order, named.
    void annotate(HWND dialog, const res::DialogTemplate& dialogTemplate);
    // Takes the names back: while the controls still exist (WM_DESTROY).
    void clear();

private:
    IAccPropServices* m_services = nullptr;
    bool m_comStarted = false;
    std::vector<HWND> m_named;
};

}  // namespace fw

#endif
