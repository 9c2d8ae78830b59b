// SPDX-License-Identifier: MIT
#include "SearchProgress.h"

#include "StandardStreams.h"

#include <algorithm>
#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

bool ErrorIsTerminal() {
#ifdef _WIN32
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

constexpr auto kQuietFor = std::chrono::seconds(1);
constexpr auto kRewriteEvery = std::chrono::milliseconds(200);

}  // namespace

SearchProgress::SearchProgress()
    : m_terminal(ErrorIsTerminal()), m_start(std::chrono::steady_clock::now()), m_last(m_start) {}

SearchProgress::~SearchProgress() {
    if (m_width > 0) {
        StandardStream err(stderr);
        err.Write("\r" + std::string(m_width, ' ') + "\r");
        err.Flush();
    }
}

std::function<void(const std::string&)> SearchProgress::Reporter() {
    if (!m_terminal)
        return {};
    return [this](const std::string& status) { Show(status); };
}

void SearchProgress::Show(const std::string& status) {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_start < kQuietFor || (m_width > 0 && now - m_last < kRewriteEvery))
        return;
    m_last = now;
    // Spaces cover what a longer line before left, on every terminal.
    std::string line = "brenloc-pad: working, " + status + " (Ctrl+C stops)";
    const std::size_t width = line.size();
    line.resize(std::max(width, m_width), ' ');
    m_width = width;
    StandardStream err(stderr);
    err.Write("\r" + line);
    err.Flush();
}
