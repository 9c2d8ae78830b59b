// SPDX-License-Identifier: MIT
#include "ProcessEnd.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define FW_LEAK_CHECKING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FW_LEAK_CHECKING 1
#endif
#endif
#ifdef FW_LEAK_CHECKING
#include <sanitizer/lsan_interface.h>
#endif

namespace fw {

void endIfTeardownCanHang(int status) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        endProcess(status);
}

void endProcess(int status) {
    std::fflush(nullptr);
#ifdef FW_LEAK_CHECKING
    // The checker runs at a normal exit, which this one is not.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

}  // namespace fw
