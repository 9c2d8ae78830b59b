// SPDX-License-Identifier: MIT
#include "SearchProgress.h"

#include "StandardStreams.h"

#include <cstdio>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool ErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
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
    if (m_shown) {
        StandardStream err(stderr);
        err.Write("\r\033[K");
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
    if (now - m_start < kQuietFor || (m_shown && now - m_last < kRewriteEvery))
        return;
    m_last = now;
    m_shown = true;
    // Cleared to the end, as a shorter status follows a longer one.
    StandardStream err(stderr);
    err.Write("\rbrenloc-pad: working, " + status + " (Ctrl+C stops)\033[K");
    err.Flush();
}
