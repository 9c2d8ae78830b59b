// SPDX-License-Identifier: MIT
#include "AfxString.h"

BOOL CString::LoadString(UINT nID) {
    m_text.clear();
    // A string table entry holds at most 4097 UTF-16 units; in a double-byte
    // code page that is up to twice as many bytes.
    char buffer[2 * 4097 + 1];
    const int length = ::LoadStringA(GetModuleHandleA(nullptr), nID, buffer, sizeof buffer);
    if (length > 0)
        m_text.assign(buffer, static_cast<std::size_t>(length));
    return m_text.empty() ? FALSE : TRUE;
}
