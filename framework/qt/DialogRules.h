// SPDX-License-Identifier: MIT
// The dialog manager's rules that need no toolkit: what kind of control a
// template item makes, where Tab and the arrow keys move the focus, the
// order in which overlapping controls stack, the widths of a window's frame,
// and the system menu's items and grey states. The widgets apply them.
#ifndef FRAMEWORK_DIALOGRULES_H
#define FRAMEWORK_DIALOGRULES_H

#include "AfxTypes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CMenu;

namespace fw {

enum class ControlKind {
    PushButton,
    Edit,
    StaticText,
    StaticImage,
    Other,
    // The controls of a design window.
    CheckBox,
    RadioButton,
    GroupBox,
    DropDownList,
    ListView,
    TabControl,
    // A static the program draws (SS_OWNERDRAW).
    OwnerDrawn
};

// The kind of control an item of a predefined class (0x80 button, 0x81
// edit, ...; 0 for any other class) with the given style makes.
ControlKind controlKind(std::uint16_t predefinedClass, DWORD style);
// The kind a common control's class name makes ("SysListView32" in report
// view, "SysTabControl32"), in any case; Other for any other name.
ControlKind commonControlKind(std::u16string_view className, DWORD style);
bool isStaticKind(ControlKind kind);
// Controls that take the arrow keys themselves instead of moving in their
// group: edit fields, drop-down lists, lists and tab controls.
bool takesArrowKeys(ControlKind kind);
// The radio buttons that check themselves and uncheck the rest of their group.
bool isAutoRadioButton(ControlKind kind, DWORD style);

// What the keyboard needs to know of a control, in template order.
struct NavigationStop {
    DWORD style = 0;
    bool visibleAndEnabled = false;
    bool isTabStop() const;  // WS_TABSTOP, visible and enabled
    bool radio = false;      // a radio button
    bool checked = false;    // a radio button that is checked
};

// The tab stop Tab (forward) or Shift+Tab moves to from the control at
// current (none: from before the first or after the last), around the end
// of the template; nothing when no other control qualifies.
std::optional<std::size_t> nextTabStop(std::span<const NavigationStop> controls, std::optional<std::size_t> current,
                                       bool forward);
// Where the focus lands when Tab or a mnemonic moves it to target: on a
// radio button, the checked radio button of its group, if one is visible
// and enabled, takes it instead.
std::size_t focusLandsOn(std::span<const NavigationStop> controls, std::size_t target);
// The control an arrow key moves to within current's group: from the nearest
// control with WS_GROUP at or before it (searching back around the end of
// the template) to the one before the next such control, around again, over
// the visible and enabled controls, whatever their kind.
std::optional<std::size_t> nextInGroup(std::span<const NavigationStop> controls, std::size_t current, bool forward);
// Every control of current's group, as nextInGroup finds it, in template
// order from the group's first control.
std::vector<std::size_t> groupOf(std::span<const NavigationStop> controls, std::size_t current);
// The tab Ctrl+Tab (forward) or Ctrl+Shift+Tab selects from current among
// count tabs, around the ends, as a property sheet does; none without tabs.
std::optional<int> nextTab(int current, int count, bool forward);

// What stacking needs to know of a control, in template order.
struct StackedControl {
    ControlKind kind = ControlKind::Other;
    DWORD style = 0;
    DWORD exStyle = 0;
};
// The classic window system paints overlapping child windows from the top
// of the Z-order (the first in the template) down, so a later sibling paints
// over an earlier one, except that a WS_EX_TRANSPARENT window waits for the
// siblings beneath it and so shows over them. Statics and group boxes (which
// paint only their frame) let mouse input through, so the controls that take
// input stay on top, the first in the template first. The result is the order in which to raise the controls,
// each above all raised before it.
std::vector<std::size_t> raiseOrder(std::span<const StackedControl> controls);
// Statics let the mouse through to what lies beneath unless they ask for
// it; group boxes always do.
bool letsMouseThrough(const StackedControl& control);

// The frame around a window's client area, in pixels.
inline constexpr int kSizingBorderWidth = 4;  // WS_THICKFRAME
inline constexpr int kDialogFrameWidth = 3;   // WS_DLGFRAME, DS_MODALFRAME, WS_EX_DLGMODALFRAME
inline constexpr int kThinBorderWidth = 1;    // WS_BORDER
inline constexpr int kClientEdgeWidth = 2;    // WS_EX_CLIENTEDGE
inline constexpr int kStaticEdgeWidth = 1;    // WS_EX_STATICEDGE
struct FrameWidths {
    int border = 0;  // the frame: sizing border, dialog frame, thin border or none
    int edge = 0;    // client or static edge inside it
};
FrameWidths frameWidths(DWORD style, DWORD exStyle);

class SystemMenuRules {
public:
    // The standard items: all of them for a window with a minimise box,
    // maximise box or sizing border, otherwise only Move and Close.
    static void reset(CMenu& menu, DWORD style);
    // Greys Restore, Move, Size, Minimize and Maximize as the window's
    // styles and state allow, as the window system does before showing it.
    static void updateStates(CMenu& menu, DWORD style, bool minimized, bool maximized);
    // The items as a menu shows them: "-" for a separator, " (grey)" after
    // the text of a greyed or disabled item.
    static std::vector<std::string> describe(const CMenu& menu);
};

}  // namespace fw

#endif
