// SPDX-License-Identifier: MIT
#include "StandardStreams.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#ifndef _WIN32

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

StandardStream::StandardStream(std::FILE* stream) : m_stream(stream) {}

bool StandardStream::Write(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), m_stream) == text.size();
}

bool StandardStream::Flush() { return std::fflush(m_stream) == 0 && !std::ferror(m_stream); }

#else

namespace {

std::string Utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();  // the terminator
    return utf8;
}

// How many bytes of text end in whole characters: a lead byte near the end
// whose character would run past it is left for the next write.
std::size_t WholeCharacters(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

StandardStream::StandardStream(std::FILE* stream) : m_stream(stream) {
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode))
        m_console = handle;
}

bool StandardStream::Write(std::string_view text) {
    if (m_console == nullptr)
        return std::fwrite(text.data(), 1, text.size(), m_stream) == text.size();
    m_pending.append(text);
    const std::size_t whole = WholeCharacters(m_pending);
    if (whole == 0)
        return true;
    std::wstring wide(whole, L'\0');  // never more UTF-16 units than bytes
    const int units = MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), static_cast<int>(whole), wide.data(),
                                          static_cast<int>(wide.size()));
    m_pending.erase(0, whole);
    for (int done = 0; done < units;) {
        DWORD written = 0;
        if (!WriteConsoleW(m_console, wide.data() + done, static_cast<DWORD>(units - done), &written, nullptr) ||
            written == 0)
            return false;
        done += static_cast<int>(written);
    }
    return true;
}

bool StandardStream::Flush() {
    if (m_console == nullptr)
        return std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    if (m_pending.empty())
        return true;
    m_pending.clear();  // a character cut short shows as U+FFFD
    DWORD written = 0;
    return WriteConsoleW(m_console, L"\xFFFD", 1, &written, nullptr) != 0;
}

#endif
