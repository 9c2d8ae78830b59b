// SPDX-License-Identifier: MIT
// The controls of a design window on the toolkit's widgets: check boxes,
// radio buttons and group boxes, drop-down lists, report-style lists and
// tab controls, made from their template items, and the classic
// notifications they send through the dialog's message map.
#ifndef FRAMEWORK_DESIGNCONTROLS_H
#define FRAMEWORK_DESIGNCONTROLS_H

#include "DialogFont.h"
#include "ResourceFile.h"

#include <QWidget>

struct HWND__;

namespace fw {

struct Control;

QWidget* createButtonControl(const res::DialogItemTemplate& item, QWidget* client);  // check, radio, group
QWidget* createDropDownList(const res::DialogItemTemplate& item, QWidget* client);
QWidget* createReportList(const res::DialogItemTemplate& item, QWidget* client);
QWidget* createTabControl(const res::DialogItemTemplate& item, QWidget* client);

// The height the classic drop-down list gives itself, whatever the
// template's (which counts the open list), in the dialog's font.
int dropDownListHeight(BaseUnits units);

// Wires the control's notifications to the dialog: BN_CLICKED of check
// boxes and radio buttons (an auto radio button checks itself and unchecks
// the rest of its group, also when the keyboard moves onto it),
// EN_CHANGE, CBN_SELCHANGE, LVN_ITEMCHANGED and TCN_SELCHANGE. Controls of other
// kinds are left alone.
void connectDesignControl(HWND__& handle, Control& control);
void connectButtonControl(HWND__& handle, Control& control);
void connectDropDownList(HWND__& handle, Control& control);
void connectEdit(HWND__& handle, Control& control);
void connectReportList(HWND__& handle, Control& control);
void connectTabControl(HWND__& handle, Control& control);

// Ctrl+Tab: the next (or previous) tab of the dialog's first tab control,
// notified as a click on it would be; FALSE when the dialog has none.
bool selectNextTab(HWND__& handle, bool forward);

}  // namespace fw

#endif
