// SPDX-License-Identifier: MIT
// The drop-down list (CBS_DROPDOWNLIST). The toolkit's combo box takes the
// classic keys itself: Up, Down, Home, End and typed letters change the
// selection, F4 and Alt+Down open the list.
#include "ControlConstants.h"
#include "DesignControls.h"
#include "DialogControls.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"

#include <QComboBox>

namespace fw {

QWidget* createDropDownList(const res::DialogItemTemplate&, QWidget* client) {
    auto* combo = new QComboBox(client);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    // The list keeps the system's colours, as edit fields do.
    combo->setPalette(systemPalette());
    return combo;
}

// The font's character height and the edges and margins around the text.
int dropDownListHeight(BaseUnits units) { return units.cy + 8; }

// CBN_SELCHANGE for a change the user makes; CComboBox::SetCurSel blocks
// the signal, as CB_SETCURSEL sends nothing.
void connectDropDownList(HWND__& handle, Control& control) {
    const int id = control.id;
    QObject::connect(static_cast<QComboBox*>(control.widget.data()), &QComboBox::currentIndexChanged, control.widget,
                     [&handle, id] { handle.sendCommand(id, CBN_SELCHANGE); });
}

}  // namespace fw
