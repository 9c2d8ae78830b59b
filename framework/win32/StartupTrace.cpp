// SPDX-License-Identifier: MIT
#include "StartupTrace.h"

#include <windows.h>

#include <cstdio>

namespace fw {

namespace {

// A FILETIME (100 ns since 1601) in microseconds since 1970.
unsigned long long unixMicroseconds(const FILETIME& time) {
    constexpr unsigned long long kFrom1601To1970 = 11644473600ULL * 1000000ULL;
    const unsigned long long ticks = (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return ticks / 10 - kFrom1601To1970;
}

std::FILE* openTrace() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"BRENLOC_STARTUP_TRACE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    std::FILE* file = _wfopen(path, L"ab");  // binary: lines end in \n alone
    FILETIME created, exited, kernel, user;
    if (file && GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        std::fprintf(file, "%llu process-created\n", unixMicroseconds(created));
    return file;
}

}  // namespace

void traceStartup(const char* milestone) {
    static std::FILE* const trace = openTrace();
    if (trace == nullptr)
        return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    std::fprintf(trace, "%llu %s\n", unixMicroseconds(now), milestone);
    std::fflush(trace);
}

}  // namespace fw
