// SPDX-License-Identifier: MIT
// The dialog manager's rules on plain data: no toolkit, no application.
#include "ControlConstants.h"
#include "DialogRules.h"
#include "WinConstants.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using fw::ControlKind;
using fw::NavigationStop;

TEST(DialogRules, ControlKindFromClassAndStyle) {
    struct Case {
        std::uint16_t windowClass;
        DWORD style;
        ControlKind kind;
    };
    const Case cases[] = {
        {CLASS_BUTTON, BS_PUSHBUTTON, ControlKind::PushButton},
        {CLASS_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP, ControlKind::PushButton},
        {CLASS_BUTTON, BS_AUTOCHECKBOX, ControlKind::CheckBox},
        {CLASS_BUTTON, BS_CHECKBOX | WS_TABSTOP, ControlKind::CheckBox},
        {CLASS_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, ControlKind::RadioButton},
        {CLASS_BUTTON, BS_RADIOBUTTON, ControlKind::RadioButton},
        {CLASS_BUTTON, BS_GROUPBOX, ControlKind::GroupBox},
        {CLASS_BUTTON, 0x0005 /* BS_3STATE */, ControlKind::Other},
        {CLASS_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL, ControlKind::DropDownList},
        {CLASS_COMBOBOX, 0x0002 /* CBS_DROPDOWN: an edit field of its own */, ControlKind::Other},
        {CLASS_EDIT, ES_LEFT | ES_AUTOHSCROLL, ControlKind::Edit},
        {CLASS_EDIT, ES_MULTILINE, ControlKind::Other},
        {CLASS_STATIC, SS_LEFT, ControlKind::StaticText},
        {CLASS_STATIC, SS_LEFTNOWORDWRAP | SS_NOPREFIX, ControlKind::StaticText},
        {CLASS_STATIC, SS_SIMPLE, ControlKind::StaticText},
        {CLASS_STATIC, SS_ICON, ControlKind::StaticImage},
        {CLASS_STATIC, SS_BITMAP | SS_CENTERIMAGE, ControlKind::StaticImage},
        {CLASS_STATIC, SS_OWNERDRAW | SS_NOTIFY, ControlKind::OwnerDrawn},
        {CLASS_STATIC, SS_BLACKRECT, ControlKind::Other},
        {CLASS_LISTBOX, 0, ControlKind::Other},
        {0, BS_PUSHBUTTON, ControlKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::controlKind(c.windowClass, c.style), c.kind) << std::hex << c.windowClass << " " << c.style;
}

TEST(DialogRules, CommonControlKindFromClassNameInAnyCase) {
    struct Case {
        std::u16string_view name;
        DWORD style;
        ControlKind kind;
    };
    const Case cases[] = {
        {u"SysListView32", LVS_REPORT | LVS_SINGLESEL, ControlKind::ListView},
        {u"SYSLISTVIEW32", LVS_REPORT, ControlKind::ListView},
        {u"SysListView32", 0 /* icon view */, ControlKind::Other},
        {u"systabcontrol32", WS_TABSTOP, ControlKind::TabControl},
        {u"SysTabControl", 0, ControlKind::Other},
        {u"msctls_trackbar32", 0, ControlKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::commonControlKind(c.name, c.style), c.kind) << std::string(c.name.begin(), c.name.end());
}

// Ctrl+Tab walks the tabs around both ends, and from no selection starts at
// the end it walks from.
TEST(DialogRules, CtrlTabTurnsTheTabsAround) {
    struct Case {
        int current;
        int count;
        bool forward;
        std::optional<int> next;
    };
    const Case cases[] = {
        {0, 3, true, 1},  {2, 3, true, 0},   {0, 3, false, 2}, {1, 3, false, 0},
        {-1, 3, true, 0}, {-1, 3, false, 2}, {0, 1, true, 0},  {0, 0, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::nextTab(c.current, c.count, c.forward), c.next) << c.current << " of " << c.count;
}

// A radio group begins at its WS_GROUP control and ends before the next
// one, around the end of the template.
TEST(DialogRules, GroupOfAControlRunsBetweenGroupMarks) {
    const std::vector<NavigationStop> controls = {
        {WS_TABSTOP | WS_GROUP, true},  // 0 combo
        {WS_GROUP, true},               // 1 radio
        {0, true},                      // 2 radio
        {0, false},                     // 3 radio, disabled: still of the group
        {WS_TABSTOP | WS_GROUP, true},  // 4 check box
        {0, true},                      // 5 static: ends the group of 4 at the template's end
    };
    EXPECT_EQ(fw::groupOf(controls, 2), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(fw::groupOf(controls, 1), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(fw::groupOf(controls, 5), (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(fw::groupOf(controls, 0), (std::vector<std::size_t>{0}));
}

// Tab or a mnemonic that reaches a radio button gives the focus to the
// checked button of its group instead, unless that one cannot take it.
TEST(DialogRules, FocusLandsOnTheCheckedRadioButtonOfAGroup) {
    const auto radio = [](DWORD style, bool checked, bool usable = true) {
        NavigationStop stop{style, usable};
        stop.radio = true;
        stop.checked = checked;
        return stop;
    };
    const std::vector<NavigationStop> controls = {
        radio(WS_GROUP | WS_TABSTOP, false),  // 0
        radio(0, true),                       // 1
        {WS_GROUP | WS_TABSTOP, true},        // 2 check box
        radio(WS_GROUP | WS_TABSTOP, false),  // 3
        radio(0, true, false),                // 4 checked but disabled
        {WS_GROUP | WS_TABSTOP, true},        // 5 push button
    };
    EXPECT_EQ(fw::focusLandsOn(controls, 0), 1u);
    EXPECT_EQ(fw::focusLandsOn(controls, 1), 1u);
    EXPECT_EQ(fw::focusLandsOn(controls, 2), 2u);
    EXPECT_EQ(fw::focusLandsOn(controls, 3), 3u);
    EXPECT_EQ(fw::focusLandsOn(controls, 5), 5u);
}

// A static label, an edit, a disabled button, a hidden edit, two buttons.
const std::vector<NavigationStop> kTabStops = {
    {WS_GROUP, true},               // 0 static, no tab stop
    {WS_TABSTOP | WS_GROUP, true},  // 1 edit
    {WS_TABSTOP, false},            // 2 disabled
    {WS_TABSTOP, false},            // 3 hidden
    {WS_TABSTOP | WS_GROUP, true},  // 4
    {WS_TABSTOP, true},             // 5
};

TEST(DialogRules, TabMovesOverTheTabStopsAroundTheTemplate) {
    struct Case {
        std::optional<std::size_t> from;
        bool forward;
        std::optional<std::size_t> to;
    };
    const Case cases[] = {
        {std::nullopt, true, 1},   // no focus yet: the first
        {std::nullopt, false, 5},  // ... or the last
        {1, true, 4},              // past the disabled and the hidden
        {5, true, 1},              // around the end
        {1, false, 5},             // around the start
        {0, true, 1},              // from a control that is no tab stop
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::nextTabStop(kTabStops, c.from, c.forward), c.to)
            << (c.from ? static_cast<int>(*c.from) : -1) << (c.forward ? " forward" : " back");
}

TEST(DialogRules, TabStaysWhereNoOtherControlQualifies) {
    const std::vector<NavigationStop> lone = {{WS_GROUP, true}, {WS_TABSTOP, true}, {WS_TABSTOP, false}};
    EXPECT_EQ(fw::nextTabStop(lone, 1, true), std::nullopt);
    EXPECT_EQ(fw::nextTabStop(lone, 1, false), std::nullopt);
    EXPECT_EQ(fw::nextTabStop({}, std::nullopt, true), std::nullopt);
}

TEST(DialogRules, ArrowsMoveWithinTheGroupAroundItsEnds) {
    // The first two controls carry no WS_GROUP: they belong to the group the
    // last WS_GROUP control (4) starts, around the end of the template.
    const std::vector<NavigationStop> controls = {
        {0, true},                      // 0
        {WS_TABSTOP, true},             // 1
        {WS_GROUP | WS_TABSTOP, true},  // 2: a group of its own with 3
        {0, false},                     // 3 disabled
        {WS_GROUP, true},               // 4: a static, no tab stop
        {0, true},                      // 5
    };
    struct Case {
        std::size_t from;
        bool forward;
        std::optional<std::size_t> to;
    };
    const Case cases[] = {
        {4, true, 5},  {5, true, 0},  {1, true, 4},
        {0, false, 5}, {4, false, 1}, {2, true, std::nullopt},  // its only other member is disabled
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::nextInGroup(controls, c.from, c.forward), c.to) << c.from << (c.forward ? " forward" : " back");
}

TEST(DialogRules, StackingRaisesStaticsThenTransparentOnesThenInputControls) {
    const std::vector<fw::StackedControl> controls = {
        {ControlKind::StaticImage, SS_BITMAP, 0},                 // 0
        {ControlKind::Edit, WS_TABSTOP, 0},                       // 1
        {ControlKind::StaticText, SS_LEFT, WS_EX_TRANSPARENT},    // 2
        {ControlKind::StaticText, SS_LEFT | SS_NOTIFY, 0},        // 3
        {ControlKind::PushButton, BS_PUSHBUTTON, 0},              // 4
        {ControlKind::StaticText, SS_CENTER, WS_EX_TRANSPARENT},  // 5
    };
    EXPECT_EQ(fw::raiseOrder(controls), (std::vector<std::size_t>{0, 3, 5, 2, 4, 1}));
    const std::vector<bool> through = {true, false, true, false, false, true};
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(fw::letsMouseThrough(controls[i]), through[i]) << i;
}

// A group box lies beneath the radio buttons it frames, whatever the
// template's order, and lets the mouse through to them even with a style
// bit (BS_LEFT) that on a static would ask for the mouse.
TEST(DialogRules, GroupBoxesStackAndLetTheMouseThroughAsStatics) {
    const std::vector<fw::StackedControl> controls = {
        {ControlKind::RadioButton, BS_AUTORADIOBUTTON, 0},  // 0
        {ControlKind::GroupBox, BS_GROUPBOX | 0x0100, 0},   // 1
        {ControlKind::DropDownList, CBS_DROPDOWNLIST, 0},   // 2
    };
    EXPECT_EQ(fw::raiseOrder(controls), (std::vector<std::size_t>{1, 2, 0}));
    EXPECT_TRUE(fw::letsMouseThrough(controls[1]));
    EXPECT_FALSE(fw::letsMouseThrough(controls[0]));
}

TEST(DialogRules, FrameWidthsFromStyles) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        int border;
        int edge;
    };
    const Case cases[] = {
        {WS_THICKFRAME | WS_DLGFRAME | WS_BORDER, 0, fw::kSizingBorderWidth, 0},
        {WS_CAPTION, 0, fw::kDialogFrameWidth, 0},  // WS_CAPTION holds WS_DLGFRAME
        {DS_MODALFRAME, WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, fw::kDialogFrameWidth, fw::kClientEdgeWidth},
        {0, WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE, fw::kDialogFrameWidth, fw::kStaticEdgeWidth},
        {WS_BORDER, 0, fw::kThinBorderWidth, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const fw::FrameWidths widths = fw::frameWidths(c.style, c.exStyle);
        EXPECT_EQ(widths.border, c.border) << std::hex << c.style << " " << c.exStyle;
        EXPECT_EQ(widths.edge, c.edge) << std::hex << c.style << " " << c.exStyle;
    }
}

TEST(DialogRules, SystemMenuItemsAndGreyStatesFollowStylesAndState) {
    struct Case {
        DWORD style;
        bool minimized;
        bool maximized;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {WS_SYSMENU | WS_CAPTION, false, false, {"&Move", "-", "&Close\tAlt+F4"}},
        {WS_SYSMENU | WS_MINIMIZEBOX,
         false,
         false,
         {"&Restore (grey)", "&Move", "&Size (grey)", "Mi&nimize", "Ma&ximize (grey)", "-", "&Close\tAlt+F4"}},
        {WS_SYSMENU | WS_MINIMIZEBOX,
         true,
         false,
         {"&Restore", "&Move", "&Size (grey)", "Mi&nimize (grey)", "Ma&ximize (grey)", "-", "&Close\tAlt+F4"}},
        {WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
         false,
         true,
         {"&Restore", "&Move (grey)", "&Size (grey)", "Mi&nimize (grey)", "Ma&ximize (grey)", "-", "&Close\tAlt+F4"}},
        {WS_SYSMENU | WS_THICKFRAME,
         false,
         false,
         {"&Restore (grey)", "&Move", "&Size", "Mi&nimize (grey)", "Ma&ximize (grey)", "-", "&Close\tAlt+F4"}},
    };
    for (const Case& c : cases) {
        CMenu menu;
        fw::SystemMenuRules::reset(menu, c.style);
        fw::SystemMenuRules::updateStates(menu, c.style, c.minimized, c.maximized);
        EXPECT_EQ(fw::SystemMenuRules::describe(menu), c.items) << std::hex << c.style;
    }
}

TEST(DialogRules, StatesLeaveAppendedItemsAloneAndResetDropsThem) {
    CMenu menu;
    fw::SystemMenuRules::reset(menu, WS_SYSMENU);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 0x100, "&About");
    EXPECT_FALSE(menu.AppendMenu(MF_STRING, 0x101, nullptr));
    fw::SystemMenuRules::updateStates(menu, WS_SYSMENU, true, false);
    EXPECT_EQ(fw::SystemMenuRules::describe(menu),
              (std::vector<std::string>{"&Move", "-", "&Close\tAlt+F4", "-", "&About (grey)"}));
    fw::SystemMenuRules::reset(menu, WS_SYSMENU);
    EXPECT_EQ(fw::SystemMenuRules::describe(menu).size(), 3u);
}

}  // namespace
