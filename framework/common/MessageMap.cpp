// SPDX-License-Identifier: MIT
#include "MessageMap.h"

#include "ControlConstants.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
            if (entry->nMessage != message)
                continue;
            const bool fromControl = message == WM_COMMAND || message == WM_NOTIFY;
            if (!fromControl || (entry->nCode == code && id >= entry->nID && id <= entry->nLastID))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    const auto code = static_cast<UINT>(nCode);
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, code, nID);
    if (entry == nullptr)
        return FALSE;
    entry->pfn(*this, MAKEWPARAM(nID, code), 0);
    return TRUE;
}
