// SPDX-License-Identifier: MIT
// What a screen reader (through AT-SPI) learns of the framework's dialogs.
// The names are data, not code: the string resource whose id is a
// control's id names that control, as the class library keeps a prompt for
// each command id, and the string whose id is a picture's image resource
// describes the picture; an icon without one is named for what it shows
// (the system's "Warning", say, or "<Program> icon"). A control without such
// a string keeps the name the toolkit gives it (a button's text). While a
// modal dialog runs, the windows it blocks and their controls are reported
// insensitive, and the dialog modal.
#ifndef FRAMEWORK_ACCESSIBILITY_H
#define FRAMEWORK_ACCESSIBILITY_H

#include "DialogControls.h"
#include "ResourceFile.h"

#include <vector>

namespace fw {

// Dialog windows report the dialog role instead of a plain panel's, and the
// widgets of a window a modal dialog blocks are insensitive.
void reportDialogsAsDialogs();

// Tells assistive technology that the owner and its controls became
// insensitive or sensitive again, as a modal dialog of its began or ended.
void reportBlockedOwner(QWidget* owner);

// Names the controls made from the template's items, one control an item.
void nameControlsFromResources(const res::DialogTemplate& dialog, const std::vector<Control>& controls);

}  // namespace fw

#endif
