// SPDX-License-Identifier: MIT
#include "HelpText.h"
#include "ModuleResource.h"
#include "ResourceFile.h"
#include "SystemLibrary.h"
#include "WinApp.h"

#include "Wnd.h"

#include <string>

namespace {

// The executable's folder, with its trailing separator.
std::string exeFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.erase(folder.find_last_of("\\/") + 1);
    return folder;
}

// The name the program shipped under, from its version resource's
// OriginalFilename without the extension: a copy saved as "brenloc (1).exe"
// still finds brenloc.html. The executable's own name without one.
std::string helpFileStem(const std::string& exeName) {
    const std::optional<fw::res::Bytes> bytes = fw::moduleResource(1, RT_VERSION);
    if (!bytes)
        return exeName;
    const auto info = fw::res::parseVersionInfo(*bytes);
    if (!info)
        return exeName;
    for (const auto& table : info->stringTables) {
        for (const auto& [key, value] : table.strings) {
            if (key != u"OriginalFilename" || value.empty())
                continue;
            std::string name(value.begin(), value.end());  // a file name in ASCII
            if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
                name.erase(dot);
            return name;
        }
    }
    return exeName;
}

// ShellExecuteA: true when the shell's viewer for the file's type took it.
bool openWithShell(HWND owner, const std::string& file) {
    using ShellExecute = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    const auto shellExecute = fw::systemFunction<ShellExecute>("shell32.dll", "ShellExecuteA");
    return shellExecute &&
           reinterpret_cast<INT_PTR>(shellExecute(owner, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

bool isFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// The first of <stem>.html, .htm, .pdf and .txt beside the executable; the
// shell's viewer for the file's type opens it. When none is there or it
// does not open, the message names the file.
void CWinApp::OnHelp() {
    const std::string base = exeFolder() + helpFileStem(m_pszExeName ? m_pszExeName : "");
    const HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    for (const char* extension : fw::kHelpFileExtensions) {
        const std::string file = base + extension;
        if (!isFile(file))
            continue;
        if (!openWithShell(owner, file))
            AfxMessageBox(fw::helpNotOpenedMessage(file).c_str(), MB_ICONEXCLAMATION);
        return;
    }
    AfxMessageBox(fw::helpFileMissingMessage(base + fw::kHelpFileExtensions.front()).c_str(), MB_ICONEXCLAMATION);
}
