// SPDX-License-Identifier: MIT
// The file dialog and the clipboard on the window system's own: the
// common dialog's Unicode entry points, so that a file may be named in any
// language, and CF_TEXT on the clipboard.
#include "CommonDialogs.h"

#include "Wnd.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::wstring widen(std::string_view text, UINT codePage) {
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

// The longest path the Unicode functions take.
constexpr std::size_t kMaxPath = 32768;

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_open(bOpenFileDialog != FALSE),
      m_defaultExt(lpszDefExt ? toUtf8(widen(lpszDefExt, CP_ACP)) : ""),
      m_fileName(lpszFileName ? toUtf8(widen(lpszFileName, CP_ACP)) : ""),
      m_flags(dwFlags),
      m_filter(lpszFilter ? lpszFilter : ""),
      m_pParentWnd(pParentWnd) {}

INT_PTR CFileDialog::DoModal() {
    // The filter's '|' become the NULs between and after its strings.
    std::wstring filter = widen(m_filter, CP_ACP);
    for (wchar_t& c : filter) {
        if (c == L'|')
            c = L'\0';
    }
    filter.append(2, L'\0');
    const std::wstring extension = widen(m_defaultExt, CP_UTF8);
    std::vector<wchar_t> file(kMaxPath, L'\0');
    const std::wstring initial = widen(m_fileName, CP_UTF8);
    std::wmemcpy(file.data(), initial.c_str(), std::min(initial.size(), kMaxPath - 1));

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    dialog.lpstrFilter = m_filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = m_flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    const BOOL chosen = m_open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    if (!chosen)
        return IDCANCEL;
    m_pathName = toUtf8(file.data());
    return IDOK;
}

BOOL AfxSetClipboardText(CWnd* pOwner, LPCTSTR lpszText) {
    if (lpszText == nullptr || !OpenClipboard(pOwner ? pOwner->m_hWnd : nullptr))
        return FALSE;
    EmptyClipboard();
    const std::size_t size = std::strlen(lpszText) + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    bool given = false;
    if (memory) {
        if (void* bytes = GlobalLock(memory)) {
            std::memcpy(bytes, lpszText, size);
            GlobalUnlock(memory);
            // The clipboard owns the memory once it takes it.
            given = SetClipboardData(CF_TEXT, memory) != nullptr;
        }
        if (!given)
            GlobalFree(memory);
    }
    CloseClipboard();
    return given ? TRUE : FALSE;
}

CString AfxGetClipboardText(CWnd* pOwner) {
    if (!OpenClipboard(pOwner ? pOwner->m_hWnd : nullptr))
        return {};
    CString text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = CString(bytes);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

namespace fw {

bool writeFile(std::string_view utf8Path, std::string_view bytes) {
    FILE* file = _wfopen(widen(utf8Path, CP_UTF8).c_str(), L"wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace fw
