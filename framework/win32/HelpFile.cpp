// SPDX-License-Identifier: MIT
#include "HelpText.h"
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

// The first of <name>.html, .htm, .pdf and .txt beside the executable;
// empty when there is none.
std::string findHelpFile(const std::string& exeName) {
    const std::string folder = exeFolder();
    for (const char* extension : fw::kHelpFileExtensions) {
        const std::string file = folder + exeName + extension;
        const DWORD attributes = GetFileAttributesA(file.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return file;
    }
    return {};
}

}  // namespace

// The shell's viewer for the file's type opens it; only a file that exists
// is handed over.
void CWinApp::OnHelp() {
    const std::string exeName = m_pszExeName ? m_pszExeName : "";
    const std::string file = findHelpFile(exeName);
    const HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (!file.empty() &&
        reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32)
        return;
    const std::string message = file.empty() ? fw::noHelpFileMessage(exeName) : fw::helpNotOpenedMessage(file);
    AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
}
