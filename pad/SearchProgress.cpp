// SPDX-License-Identifier: MIT
#include "SearchProgress.h"

#include "StandardStreams.h"

#include <cstdio>
#include <string>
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

std::function<void(long long)> SearchProgress::Reporter() {
    if (!m_terminal)
        return {};
    return [this](long long weighed) { Show(weighed); };
}

void SearchProgress::Show(long long weighed) {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_start < kQuietFor || (m_shown && now - m_last < kRewriteEvery))
        return;
    m_last = now;
    m_shown = true;
    char line[96];
    std::snprintf(line, sizeof line, "\rbrenloc-pad: searching, %.0f million sets weighed (Ctrl+C stops) ",
                  static_cast<double>(weighed) / 1e6);
    StandardStream err(stderr);
    err.Write(line);
    err.Flush();
}
