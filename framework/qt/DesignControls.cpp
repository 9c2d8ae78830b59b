// SPDX-License-Identifier: MIT
#include "DesignControls.h"

#include "ControlConstants.h"
#include "DialogControls.h"
#include "WindowHandle.h"

#include <QLineEdit>

namespace fw {

// EN_CHANGE whenever the text changes, typed or set, as the classic edit
// control tells of both.
void connectEdit(HWND__& handle, Control& control) {
    const int id = control.id;
    auto* edit = static_cast<QLineEdit*>(control.widget.data());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&handle, id] { handle.sendCommand(id, EN_CHANGE); });
}

void connectDesignControl(HWND__& handle, Control& control) {
    switch (control.kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: connectButtonControl(handle, control); break;
        case ControlKind::Edit: connectEdit(handle, control); break;
        case ControlKind::DropDownList: connectDropDownList(handle, control); break;
        case ControlKind::ListView: connectReportList(handle, control); break;
        case ControlKind::TabControl: connectTabControl(handle, control); break;
        default: break;
    }
}

}  // namespace fw
