// SPDX-License-Identifier: MIT
// How far a long search or table has come, on standard error when it is a terminal:
// one line, rewritten in place from the first second on and cleared when
// the search ends. Nothing at all goes to a file or a pipe.
#ifndef PAD_SEARCHPROGRESS_H
#define PAD_SEARCHPROGRESS_H

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class SearchProgress {
public:
    SearchProgress();
    ~SearchProgress();  // clears the line, if one was shown
    SearchProgress(const SearchProgress&) = delete;
    SearchProgress& operator=(const SearchProgress&) = delete;

    // What a run calls with how far it has come; empty off a terminal.
    std::function<void(const std::string& status)> Reporter();

private:
    void Show(const std::string& status);

    bool m_terminal;
    std::size_t m_width = 0;  // of the line shown, 0 when none is
    std::chrono::steady_clock::time_point m_start, m_last;
};

#endif
