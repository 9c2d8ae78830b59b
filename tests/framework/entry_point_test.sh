#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The framework's entry point, from outside: without a display the program
# says why in one line and ends with status 1; the toolkit takes no options
# from the command line, only from its environment; and on a real X server
# the first dialog paints and the program ends with status 0 when
# InitInstance returns.
# Usage: entry_point_test.sh <program> no-display|toolkit-options|x-server
set -u
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- stderr:"
    cat "$err"
    exit 1
}

expect_first_paint() {
    [ "$1" -eq 0 ] || fail "exit status $1, expected 0"
    grep -q '^painted$' "$err" || fail "the dialog did not paint"
}

without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

case $2 in
no-display)
    # DISPLAY, and what the line must say about it.
    for case in "|no display is set" ":987|no X server answers on DISPLAY=:987" \
        "nonsense|DISPLAY=nonsense names no X display"; do
        display=${case%%|*}
        if [ -z "$display" ]; then
            "${without_display[@]}" "$program" >/dev/null 2>"$err"
        else
            "${without_display[@]}" DISPLAY="$display" "$program" >/dev/null 2>"$err"
        fi
        status=$?
        [ "$status" -eq 1 ] || fail "DISPLAY='$display': exit status $status, expected 1"
        [ "$(wc -l <"$err")" -eq 1 ] || fail "DISPLAY='$display': expected one line on stderr"
        grep -qF "${case#*|}" "$err" || fail "DISPLAY='$display': unexpected message"
    done
    ;;
toolkit-options)
    "${without_display[@]}" "$program" -platform offscreen >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 1 ] || fail "-platform on the command line: exit status $status, expected 1"
    grep -q "no display is set" "$err" || fail "-platform on the command line: unexpected message"
    "${without_display[@]}" QT_QPA_PLATFORM=offscreen "$program" 2>"$err"
    expect_first_paint $?
    ;;
x-server)
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$err"
    expect_first_paint $?
    ;;
*)
    echo "unknown case $2"
    exit 2
    ;;
esac
echo "PASS: $2"
