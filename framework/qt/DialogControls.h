// SPDX-License-Identifier: MIT
// The child controls of a dialog, created from the items of its template:
// push buttons, single-line edit fields, static text and static pictures.
#ifndef FRAMEWORK_DIALOGCONTROLS_H
#define FRAMEWORK_DIALOGCONTROLS_H

#include "AfxTypes.h"
#include "DialogFont.h"
#include "DialogRules.h"
#include "ResourceFile.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace fw {

struct Control {
    int id = 0;
    bool wordId = false;  // a classic template holds 16-bit ids
    DWORD style = 0;
    DWORD exStyle = 0;
    ControlKind kind = ControlKind::Other;
    QPointer<QWidget> widget;
    QString text;  // the window text as set; edits hold theirs in the widget

    bool hasId(int other) const;
    // What the keyboard's rules need of the control.
    NavigationStop navigationStop() const;
    bool isTabStop() const { return navigationStop().isTabStop(); }
    bool isDefaultButtonStyle() const;
};

std::vector<NavigationStop> navigationStops(const std::vector<Control>& controls);

// Creates the controls of the template on the client area in template
// order, the first on top of the Z-order.
std::vector<Control> createControls(const res::DialogTemplate& dialog, QWidget* client, BaseUnits units);

QString controlText(const Control& control);
void setControlText(Control& control, const QString& text);

}  // namespace fw

#endif
