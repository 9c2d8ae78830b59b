#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Qt layer against the real dialog manager, on the reports both builds
# give in one form (tests/conformance), for the calculator, the designer
# and the framework gallery: the client size and every control's rectangle
# of the calculator window (102), the About box (100), the designer (300)
# and the gallery (200), and
# each program's keyboard scenario: focus, windows, system menu, noted
# fields and open lists after every key (keys typed ahead included), field
# texts and endings, and the client area before each run's last key, pixel
# by pixel outside the text (compare_pixels.py).
# Needs the X server and Wine prefix the Windows test run sets up.
#
#     compare.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
linux=$1/tests/conformance
windows=$2/tests/windows/conformance
status=0

compare() {  # what linux-report windows-report
    if diff -u --label "Qt layer" --label "dialog manager" "$2" "$3"; then
        echo "PASS: $1"
    else
        echo "FAIL: $1 differs between the Qt layer and the dialog manager" >&2
        status=1
    fi
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# compare_program RECTS SCENARIO TEMPLATE...: a program's rectangle and
# scenario reports (their executables' names) and the templates to report,
# the first the window whose captures are compared.
compare_program() {
    local rects=$1 scenario=$2
    shift 2
    "$linux/$rects" "$@" >"$tmp/rects-qt"
    wine "$windows/$rects.exe" "$@" 2>/dev/null | tr -d '\r' >"$tmp/rects-win"
    compare "$scenario: control rectangles" "$tmp/rects-qt" "$tmp/rects-win"

    rm -rf "$tmp/qt" "$tmp/win"
    mkdir "$tmp/qt" "$tmp/win"
    # The runs with keys typed ahead come last, played through the X server.
    {
        "$linux/$scenario" "$tmp/qt" 2>/dev/null
        "$linux/$scenario" --x11 "$tmp/qt" 2>/dev/null
    } >"$tmp/keys-qt"
    runs=$(grep -c '^run ' "$tmp/keys-qt")
    for ((run = 0; run < runs; run++)); do
        timeout 60 wine "$windows/$scenario.exe" "$run" "$(winepath -w "$tmp/win")" 2>/dev/null | tr -d '\r' || true
    done >"$tmp/keys-win"
    compare "$scenario" "$tmp/keys-qt" "$tmp/keys-win"

    for capture in "$tmp"/qt/*.ppm; do
        name=$(basename "$capture" .ppm)
        if python3 "$(dirname "$0")/compare_pixels.py" "$capture" "$tmp/win/$name.ppm" "$tmp/rects-qt"; then
            echo "PASS: $scenario: client area after the run $name"
        else
            echo "FAIL: $scenario: client area after the run $name differs" >&2
            status=1
        fi
    done
}

compare_program control_rects keyboard_scenario 102 100
compare_program gallery_rects gallery_scenario 200
compare_program designer_rects designer_scenario 300
exit $status
