// SPDX-License-Identifier: MIT
#include "DialogRules.h"

#include "ControlConstants.h"
#include "WinConstants.h"
#include "Wnd.h"

#include <algorithm>

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if (nFlags & MF_SEPARATOR) {
        m_items.push_back({nFlags, 0, {}});
        return TRUE;
    }
    if (lpszNewItem == nullptr)
        return FALSE;
    m_items.push_back({nFlags, static_cast<UINT>(nIDNewItem), lpszNewItem});
    return TRUE;
}

namespace fw {

namespace {

ControlKind staticKind(DWORD style) {
    switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: return ControlKind::StaticText;
        case SS_ICON:
        case SS_BITMAP: return ControlKind::StaticImage;
        case SS_OWNERDRAW: return ControlKind::OwnerDrawn;
        default: return ControlKind::Other;
    }
}

ControlKind buttonKind(DWORD style) {
    switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return ControlKind::PushButton;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX: return ControlKind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
        case BS_GROUPBOX: return ControlKind::GroupBox;
        default: return ControlKind::Other;
    }
}

bool sameName(std::u16string_view name, std::string_view ascii) {
    return name.size() == ascii.size() && std::equal(name.begin(), name.end(), ascii.begin(), [](char16_t a, char b) {
               const auto lower = [](char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(a) == lower(static_cast<unsigned char>(b));
           });
}

}  // namespace

ControlKind controlKind(std::uint16_t predefinedClass, DWORD style) {
    switch (predefinedClass) {
        case CLASS_BUTTON: return buttonKind(style);
        case CLASS_COMBOBOX:
            return (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST ? ControlKind::DropDownList : ControlKind::Other;
        case CLASS_EDIT: return style & ES_MULTILINE ? ControlKind::Other : ControlKind::Edit;
        case CLASS_STATIC: return staticKind(style);
        default: return ControlKind::Other;
    }
}

ControlKind commonControlKind(std::u16string_view className, DWORD style) {
    constexpr DWORD kViewMask = 0x0003;  // LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST
    if (sameName(className, WC_LISTVIEWA))
        return (style & kViewMask) == LVS_REPORT ? ControlKind::ListView : ControlKind::Other;
    if (sameName(className, WC_TABCONTROLA))
        return ControlKind::TabControl;
    return ControlKind::Other;
}

bool isStaticKind(ControlKind kind) {
    return kind == ControlKind::StaticText || kind == ControlKind::StaticImage || kind == ControlKind::OwnerDrawn;
}

// Statics and group boxes paint beneath the controls that take input; a
// group box, like a static, lets the mouse through.
bool liesBeneath(ControlKind kind) { return isStaticKind(kind) || kind == ControlKind::GroupBox; }

bool takesArrowKeys(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::DropDownList:
        case ControlKind::ListView:
        case ControlKind::TabControl: return true;
        default: return false;
    }
}

bool isAutoRadioButton(ControlKind kind, DWORD style) {
    return kind == ControlKind::RadioButton && (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool NavigationStop::isTabStop() const { return (style & WS_TABSTOP) && visibleAndEnabled; }

std::optional<std::size_t> nextTabStop(std::span<const NavigationStop> controls, std::optional<std::size_t> current,
                                       bool forward) {
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const std::ptrdiff_t start = current ? static_cast<std::ptrdiff_t>(*current) : (forward ? -1 : count);
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t index = ((start + (forward ? step : -step)) % count + count) % count;
        if (index == start)
            return std::nullopt;
        if (controls[static_cast<std::size_t>(index)].isTabStop())
            return static_cast<std::size_t>(index);
    }
    return std::nullopt;
}

std::vector<std::size_t> groupOf(std::span<const NavigationStop> controls, std::size_t current) {
    const std::size_t count = controls.size();
    std::size_t first = current;
    for (std::size_t step = 0; step < count && !(controls[first].style & WS_GROUP); ++step)
        first = (first + count - 1) % count;
    std::vector<std::size_t> group;
    std::size_t index = first;
    do {
        group.push_back(index);
        index = (index + 1) % count;
    } while (index != first && !(controls[index].style & WS_GROUP));
    return group;
}

std::optional<std::size_t> nextInGroup(std::span<const NavigationStop> controls, std::size_t current, bool forward) {
    const std::vector<std::size_t> group = groupOf(controls, current);
    const auto here = static_cast<std::size_t>(std::find(group.begin(), group.end(), current) - group.begin());
    for (std::size_t step = 1; step < group.size(); ++step) {
        const std::size_t candidate = group[(here + (forward ? step : group.size() - step)) % group.size()];
        if (controls[candidate].visibleAndEnabled)
            return candidate;
    }
    return std::nullopt;
}

std::size_t focusLandsOn(std::span<const NavigationStop> controls, std::size_t target) {
    if (!controls[target].radio)
        return target;
    for (const std::size_t member : groupOf(controls, target)) {
        if (controls[member].radio && controls[member].checked && controls[member].visibleAndEnabled)
            return member;
    }
    return target;
}

std::optional<int> nextTab(int current, int count, bool forward) {
    if (count <= 0)
        return std::nullopt;
    if (current < 0 || current >= count)
        return forward ? 0 : count - 1;
    return ((current + (forward ? 1 : -1)) % count + count) % count;
}

std::vector<std::size_t> raiseOrder(std::span<const StackedControl> controls) {
    const auto transparent = [](const StackedControl& c) { return (c.exStyle & WS_EX_TRANSPARENT) != 0; };
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (liesBeneath(controls[i].kind) && !transparent(controls[i]))
            order.push_back(i);
    }
    for (std::size_t i = controls.size(); i-- > 0;) {
        if (liesBeneath(controls[i].kind) && transparent(controls[i]))
            order.push_back(i);
    }
    for (std::size_t i = controls.size(); i-- > 0;) {
        if (!liesBeneath(controls[i].kind))
            order.push_back(i);
    }
    return order;
}

bool letsMouseThrough(const StackedControl& control) {
    return control.kind == ControlKind::GroupBox || (isStaticKind(control.kind) && !(control.style & SS_NOTIFY));
}

FrameWidths frameWidths(DWORD style, DWORD exStyle) {
    FrameWidths widths;
    if (style & WS_THICKFRAME)
        widths.border = kSizingBorderWidth;
    else if ((style & WS_DLGFRAME) || (style & DS_MODALFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        widths.border = kDialogFrameWidth;
    else if (style & WS_BORDER)
        widths.border = kThinBorderWidth;
    if (exStyle & WS_EX_CLIENTEDGE)
        widths.edge = kClientEdgeWidth;
    else if (exStyle & WS_EX_STATICEDGE)
        widths.edge = kStaticEdgeWidth;
    return widths;
}

void SystemMenuRules::reset(CMenu& menu, DWORD style) {
    menu.m_items.clear();
    const bool full = style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME);
    if (full)
        menu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    if (full) {
        menu.AppendMenu(MF_STRING, SC_SIZE, "&Size");
        menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        menu.AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    }
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

void SystemMenuRules::updateStates(CMenu& menu, DWORD style, bool minimized, bool maximized) {
    const bool restored = !minimized && !maximized;
    for (CMenu::Item& item : menu.m_items) {
        bool enabled = true;
        switch (item.id) {
            case SC_RESTORE: enabled = !restored; break;
            case SC_MOVE: enabled = !maximized; break;
            case SC_SIZE: enabled = (style & WS_THICKFRAME) && restored; break;
            case SC_MINIMIZE: enabled = (style & WS_MINIMIZEBOX) && !minimized; break;
            case SC_MAXIMIZE: enabled = (style & WS_MAXIMIZEBOX) && !maximized; break;
            default: continue;
        }
        item.flags = enabled ? item.flags & ~MF_GRAYED : item.flags | MF_GRAYED;
    }
}

std::vector<std::string> SystemMenuRules::describe(const CMenu& menu) {
    std::vector<std::string> items;
    for (const CMenu::Item& item : menu.m_items) {
        if (item.flags & MF_SEPARATOR)
            items.emplace_back("-");
        else
            items.push_back(item.text + (item.flags & (MF_GRAYED | MF_DISABLED) ? " (grey)" : ""));
    }
    return items;
}

}  // namespace fw
