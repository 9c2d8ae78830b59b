// SPDX-License-Identifier: MIT
// How a fuzzer reports a broken rule: a message and an abort, so that
// libFuzzer keeps the input that broke it.
#ifndef BRENLOC_TESTS_FUZZRULE_H
#define BRENLOC_TESTS_FUZZRULE_H

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Violated(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("rule violated: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::abort();
}

#endif
