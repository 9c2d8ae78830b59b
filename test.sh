#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the build and the tests need, builds, and runs every test:
# the normal build, a build with AddressSanitizer and UndefinedBehaviorSanitizer
# with a one-minute soak of the program, bounded fuzzing runs of the resource
# reader and of the two commands, and the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")"
. ./deps.sh

install_packages "${BUILD_PACKAGES[@]}" locales clang-format \
    xvfb xauth xdotool xclip x11-utils openbox icewm imagemagick weston \
    dpkg-dev file lintian appstream desktop-file-utils man-db dbus-daemon at-spi2-core python3-pyatspi
install_packages "$(clang_runtime_package)"

# The core's tests run once under a comma-decimal locale.
generate_german_locale

jobs=$(build_jobs)

echo "== code style"
find core engine framework ui app pad res tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

echo "== build and test"
cmake --preset default >/dev/null
cmake --build build -j "$jobs"
ctest --preset default -j "$jobs"

echo "== Debian package"
bash tests/desktop/package_test.sh build

echo "== sanitizer build and test"
cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== soaking the sanitizer build"
bash tools/soak.sh build-asan/app/brenloc 60

echo "== fuzzing the resource reader, the two commands and brenloc-pad's command line"
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_resources fuzz_commands fuzz_pad_command
ctest --preset fuzz

# The 32-bit Windows build, cross-built and run under Wine.
bash tests/windows/run.sh

echo "== all tests passed"
