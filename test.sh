#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the build and the tests need, builds, and runs every test:
# the normal build, a build with AddressSanitizer and UndefinedBehaviorSanitizer
# with a one-minute soak of the program, bounded fuzzing runs of the resource
# reader and of the two commands, and the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")"
. ./deps.sh

# Every package, the Windows build's too, in one install.
enable_i386_packages
install_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" clang-format \
    x11-utils openbox icewm weston \
    dpkg-dev file lintian appstream desktop-file-utils man-db dbus-daemon at-spi2-core python3-pyatspi \
    python3-scikit-rf
install_packages "$(clang_runtime_package)"

# The core's tests run once under a comma-decimal locale.
generate_german_locale

jobs=$(build_jobs)
started=$SECONDS
# Each part's heading says when it starts, so that a slow part shows.
part() {
    echo "== $* (at $((SECONDS - started)) s)"
}

# The searches that try whole spaces run before the rest, so that no
# window test's timeout is spent waiting for the processors they hold.
run_tests() {  # preset
    ctest --preset "$1" -j "$jobs" -L search
    ctest --preset "$1" -j "$jobs" -LE search
}

part "code style"
find core engine framework ui app pad designer res tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

part "build and test"
cmake --preset default >/dev/null
cmake --build build -j "$jobs"
run_tests default

part "Debian package"
bash tests/desktop/package_test.sh build

part "sanitizer build and test"
cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs"
run_tests asan

fuzz() {
    cmake --preset fuzz >/dev/null
    cmake --build build-fuzz -j "$jobs" --target fuzz_resources fuzz_commands fuzz_pad_command
    ctest --preset fuzz
}

# Commands started in the background, each with its output kept apart.
background_pids=()
background_logs=()
start_in_background() {  # command...
    local log
    log=$(mktemp)
    "$@" >"$log" 2>&1 &
    background_pids+=($!)
    background_logs+=("$log")
}
# Waits for them all, shows each one's output, and fails if one failed.
wait_for_background() {
    local i status=0
    for i in "${!background_pids[@]}"; do
        wait "${background_pids[$i]}" || status=$?
        cat "${background_logs[$i]}"
        rm -f "${background_logs[$i]}"
    done
    background_pids=()
    background_logs=()
    return "$status"
}

# The soak (on about two processors) and the fuzzers (one each) run for a
# fixed time. Where the build's jobs leave five processors to spare, the
# fuzzers and the Windows build run during the soak; elsewhere one after
# the other.
if [ "$(nproc)" -ge $((jobs + 5)) ]; then
    part "soaking the sanitizer build; fuzzing and the Windows build beside it"
    start_in_background fuzz
    start_in_background env BRENLOC_PREPARED=1 bash tests/windows/run.sh --build-only
    soak_status=0
    bash tools/soak.sh build-asan/app/brenloc 60 || soak_status=$?
    wait_for_background
    [ "$soak_status" -eq 0 ] || exit "$soak_status"
else
    part "soaking the sanitizer build"
    bash tools/soak.sh build-asan/app/brenloc 60
    part "fuzzing the resource reader, the two commands and brenloc-pad's command line"
    fuzz
fi

# The 32-bit Windows build, cross-built and run under Wine, on what has been
# installed and built above.
part "Windows"
BRENLOC_PREPARED=1 bash tests/windows/run.sh

part "all tests passed"
