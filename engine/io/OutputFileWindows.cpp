// SPDX-License-Identifier: MIT
#include "OutputFile.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace {

// The UTF-8 path as Windows' wide functions take it, converted once, so
// that a name in any script works; empty for a text that is no UTF-8,
// which every function then refuses.
std::wstring Wide(const std::string& utf8) {
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Reason(DWORD error) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = text != nullptr ? text : "error " + std::to_string(error);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// The temporary being written, for the console's Ctrl+C handler, which
// runs on a thread of its own. The file is opened for deletion by others,
// so that it goes when the process ends.
wchar_t g_temporary[MAX_PATH * 4];
std::atomic<bool> g_hasTemporary{false};

BOOL WINAPI EndOnControl(DWORD) {
    if (g_hasTemporary)
        DeleteFileW(g_temporary);
    ExitProcess(130);
    return TRUE;
}

void Register(const std::wstring& temporary) {
    g_hasTemporary = false;
    if (temporary.size() < std::size(g_temporary)) {
        temporary.copy(g_temporary, temporary.size());
        g_temporary[temporary.size()] = L'\0';
        g_hasTemporary = true;
    }
}

// What an existing path is: a file on a disk, with its links followed, or
// a console, NUL or a pipe, which is written where it is.
struct Existing {
    bool found = false;
    bool disk = false;
    std::wstring finalPath;
};

Existing Examined(const std::wstring& path) {
    const HANDLE existing = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (existing == INVALID_HANDLE_VALUE)
        return {};
    Existing result{true, GetFileType(existing) == FILE_TYPE_DISK, {}};
    // Windows before Vista has no links to follow, nor the function that follows them.
    using FinalPathFunction = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);
    static const auto finalPathOf = reinterpret_cast<FinalPathFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW")));
    if (result.disk && finalPathOf != nullptr) {
        std::wstring final(32768, L'\0');
        const DWORD length = finalPathOf(existing, final.data(), static_cast<DWORD>(final.size()), 0);
        if (length > 0 && length < final.size())
            result.finalPath = final.substr(0, length);
    }
    CloseHandle(existing);
    return result;
}

}  // namespace

bool IsWrittenInPlace(const std::string& path) {
    const std::wstring wide = Wide(path);
    if (wide.empty())
        return false;
    const Existing existing = Examined(wide);
    return existing.found && !existing.disk;
}

void OutputFile::Open() {
    m_target = m_path;
    m_wideTarget = Wide(m_path);
    if (m_wideTarget.empty())
        return Fail("the name is no UTF-8 text");
    const Existing existing = Examined(m_wideTarget);
    if (existing.found && !existing.disk) {
        const HANDLE file = CreateFileW(m_wideTarget.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return Fail(Reason(GetLastError()));
        m_handle = reinterpret_cast<std::intptr_t>(file);
        return;
    }
    // A link is followed to the file it names, which is the one replaced.
    if (!existing.finalPath.empty())
        m_wideTarget = existing.finalPath;
    const DWORD attributes = GetFileAttributesW(m_wideTarget.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Fail(Reason(ERROR_DIRECTORY));
    // Beside the target, under a name of this process that no other run takes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
        const std::wstring temporary = m_wideTarget + std::wstring(suffix.begin(), suffix.end());
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
            continue;
        if (file == INVALID_HANDLE_VALUE)
            return Fail(Reason(GetLastError()));
        m_handle = reinterpret_cast<std::intptr_t>(file);
        m_temporary = m_path + suffix;
        m_wideTemporary = temporary;
        Register(temporary);
        return;
    }
    Fail(Reason(ERROR_FILE_EXISTS));
}

void OutputFile::Write(std::string_view text) {
    while (m_problem.empty() && !text.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(Handle(m_handle), text.data(), chunk, &written, nullptr) || written == 0)
            return Fail(Reason(written == 0 && GetLastError() == ERROR_SUCCESS ? ERROR_DISK_FULL : GetLastError()));
        text.remove_prefix(written);
    }
}

std::string OutputFile::Commit() {
    if (!m_problem.empty())
        return m_problem;
    const HANDLE file = Handle(m_handle);
    m_handle = -1;
    if (!m_temporary.empty() && !FlushFileBuffers(file)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        Fail(Reason(error));
        return m_problem;
    }
    if (!CloseHandle(file)) {
        Fail(Reason(GetLastError()));
        return m_problem;
    }
    if (!m_temporary.empty()) {
        if (!MoveFileExW(m_wideTemporary.c_str(), m_wideTarget.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            Fail(Reason(GetLastError()));
            return m_problem;
        }
        g_hasTemporary = false;
        m_temporary.clear();
    }
    return {};
}

void OutputFile::Discard() {
    if (m_handle != -1)
        CloseHandle(Handle(m_handle));
    m_handle = -1;
    if (!m_temporary.empty()) {
        g_hasTemporary = false;
        DeleteFileW(m_wideTemporary.c_str());
        m_temporary.clear();
    }
}

void EndCleanlyOnInterrupt() { SetConsoleCtrlHandler(EndOnControl, TRUE); }
