// SPDX-License-Identifier: MIT
#include "HelpText.h"
#include "ModuleResource.h"
#include "ResourceFile.h"
#include "SystemLibrary.h"
#include "WinApp.h"

#include "Wnd.h"

#include <string>

// The page is found and opened through the wide functions: the folder may
// be named in any script (a user name in C:\Users), which the ANSI code
// page would turn into question marks.
namespace {

std::wstring wide(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

std::string utf8(const std::wstring& text) {
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// The executable's full name; the folder ends at its last separator.
std::wstring exePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // a long path (\\?\...): try a larger buffer
    }
}

// The name the program shipped under, from its version resource's
// OriginalFilename without the extension: a copy saved as "brenloc (1).exe"
// still finds brenloc.html. The executable's own name without one.
std::wstring helpFileStem(const std::wstring& exeName) {
    std::wstring name = exeName;
    if (const std::optional<fw::res::Bytes> bytes = fw::moduleResource(1, RT_VERSION)) {
        if (const auto info = fw::res::parseVersionInfo(*bytes)) {
            for (const auto& table : info->stringTables) {
                for (const auto& [key, value] : table.strings) {
                    if (key == u"OriginalFilename" && !value.empty()) {
                        name.assign(value.begin(), value.end());
                        break;
                    }
                }
            }
        }
    }
    if (const std::size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

// ShellExecuteW: true when the shell's viewer for the file's type took it.
bool openWithShell(HWND owner, const std::wstring& file) {
    using ShellExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto shellExecute = fw::systemFunction<ShellExecute>("shell32.dll", "ShellExecuteW");
    return shellExecute &&
           reinterpret_cast<INT_PTR>(shellExecute(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// As AfxMessageBox, with a text that may name a file in any script.
void complain(HWND owner, const char* caption, const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, caption, -1, nullptr, 0);
    std::wstring wideCaption(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, caption, -1, wideCaption.data(), length);
    MessageBoxW(owner, wide(text).c_str(), wideCaption.c_str(), MB_ICONEXCLAMATION);
}

}  // namespace

// The first of <stem>.html, .htm, .pdf and .txt beside the executable; the
// shell's viewer for the file's type opens it. When none is there or it
// does not open, the message names the file.
void CWinApp::OnHelp() {
    const std::wstring exe = exePath();
    const std::size_t folderEnd = exe.find_last_of(L"\\/") + 1;
    const std::wstring base = exe.substr(0, folderEnd) + helpFileStem(exe.substr(folderEnd));
    const HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    const char* caption = m_pszAppName ? m_pszAppName : "";
    for (const char* extension : fw::kHelpFileExtensions) {
        const std::wstring file = base + wide(extension);
        if (!isFile(file))
            continue;
        if (!openWithShell(owner, file))
            complain(owner, caption, fw::helpNotOpenedMessage(utf8(file)));
        return;
    }
    complain(owner, caption, fw::helpFileMissingMessage(utf8(base) + fw::kHelpFileExtensions.front()));
}
