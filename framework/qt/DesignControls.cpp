// SPDX-License-Identifier: MIT
#include "DesignControls.h"

#include "DialogControls.h"

namespace fw {

void connectDesignControl(HWND__& handle, Control& control) {
    switch (control.kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: connectButtonControl(handle, control); break;
        case ControlKind::DropDownList: connectDropDownList(handle, control); break;
        case ControlKind::ListView: connectReportList(handle, control); break;
        case ControlKind::TabControl: connectTabControl(handle, control); break;
        default: break;
    }
}

}  // namespace fw
