// SPDX-License-Identifier: MIT
// The window system's common file dialog and the clipboard's text. Paths
// are UTF-8, so that a file may be named in any language, also where the
// program's 8-bit code page has no letters for it.
#ifndef FRAMEWORK_COMMONDIALOGS_H
#define FRAMEWORK_COMMONDIALOGS_H

#include "AfxString.h"
#include "AfxTypes.h"
#include "WinConstants.h"

#include <string>
#include <string_view>

class CWnd;

// Asks for a file to save (or, with bOpenFileDialog, to open). The filter
// lists "description|pattern" pairs ("Text files (*.txt)|*.txt|All files
// (*.*)|*.*||"); a name typed without an extension gets lpszDefExt.
class CFileDialog {
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK once a file is chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    // The file first offered, in UTF-8 (lpszFileName is in the code page).
    void SetFileNameUtf8(std::string_view name) { m_fileName = name; }
    std::string GetPathNameUtf8() const { return m_pathName; }

private:
    bool m_open;
    std::string m_defaultExt;
    std::string m_fileName;  // UTF-8
    DWORD m_flags;
    std::string m_filter;
    CWnd* m_pParentWnd;
    std::string m_pathName;  // UTF-8
};

// CF_TEXT: text in the program's code page, owned by the window.
BOOL AfxSetClipboardText(CWnd* pOwner, LPCTSTR lpszText);
CString AfxGetClipboardText(CWnd* pOwner);

namespace fw {
// Writes the bytes to the file at the UTF-8 path, replacing what it held;
// false when the file cannot be written.
bool writeFile(std::string_view utf8Path, std::string_view bytes);
}  // namespace fw

#endif
