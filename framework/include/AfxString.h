// SPDX-License-Identifier: MIT
// CString: the program's 8-bit text in the system's ANSI code page.
#ifndef FRAMEWORK_AFXSTRING_H
#define FRAMEWORK_AFXSTRING_H

#include "AfxTypes.h"

#include <string>

class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_text(text ? text : "") {}

    // Loads a string from the string table of the program's resources;
    // FALSE (and an empty string) when there is none.
    BOOL LoadString(UINT nID);

    BOOL IsEmpty() const { return m_text.empty(); }
    operator LPCTSTR() const { return m_text.c_str(); }

private:
    std::string m_text;
};

#endif
