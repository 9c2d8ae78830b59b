// SPDX-License-Identifier: MIT
#include "AfxString.h"

#include "AnsiCodePage.h"
#include "ResourceFile.h"

BOOL CString::LoadString(UINT nID) {
    m_text.clear();
    if (nID > 0xFFFF)
        return FALSE;
    m_text = fw::utf16ToAnsi(fw::res::loadString(fw::res::embeddedResources(), static_cast<std::uint16_t>(nID)));
    return m_text.empty() ? FALSE : TRUE;
}
