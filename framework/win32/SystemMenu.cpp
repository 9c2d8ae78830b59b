// SPDX-License-Identifier: MIT
#include "SystemMenu.h"

#include <map>
#include <memory>

namespace fw {

CMenu* SystemMenu::of(HMENU menu) {
    static std::map<HMENU, std::unique_ptr<CMenu>> menus;
    std::unique_ptr<CMenu>& entry = menus[menu];
    if (!entry) {
        entry = std::make_unique<CMenu>();
        entry->m_hMenu = menu;
    }
    return entry.get();
}

}  // namespace fw

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return m_hMenu && ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem) ? TRUE : FALSE;
}
