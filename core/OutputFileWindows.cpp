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

// A console, NUL or a pipe is written where it is, not replaced.
bool InPlace(const std::wstring& path) {
    const HANDLE existing = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (existing == INVALID_HANDLE_VALUE)
        return false;
    const bool disk = GetFileType(existing) == FILE_TYPE_DISK;
    CloseHandle(existing);
    return !disk;
}

}  // namespace

void OutputFile::Open() {
    m_target = m_path;
    const std::wstring target = Wide(m_target);
    if (target.empty())
        return Fail("the name is no UTF-8 text");
    if (InPlace(target)) {
        const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return Fail(Reason(GetLastError()));
        m_handle = reinterpret_cast<std::intptr_t>(file);
        return;
    }
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Fail(Reason(ERROR_DIRECTORY));
    // Beside the target, under a name of this process that no other run takes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
        const std::wstring temporary = target + Wide(suffix);
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
            continue;
        if (file == INVALID_HANDLE_VALUE)
            return Fail(Reason(GetLastError()));
        m_handle = reinterpret_cast<std::intptr_t>(file);
        m_temporary = m_target + suffix;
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
        if (!MoveFileExW(Wide(m_temporary).c_str(), Wide(m_target).c_str(),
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
        DeleteFileW(Wide(m_temporary).c_str());
        m_temporary.clear();
    }
}

void EndCleanlyOnInterrupt() { SetConsoleCtrlHandler(EndOnControl, TRUE); }
