#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built calculator under a real window manager (openbox on its own Xvfb),
# driven with xdotool as a user would.
#
#     window_manager.sh BRENLOC SCENARIO
#
# SCENARIO: about-stays-in-front | message-box | icon-double-click
set -euo pipefail
. "$(dirname "$0")/../../tools/own-xvfb.sh"

brenloc=$1
scenario=$2
caption='Tavrin V2.0'

fail() {
    echo "FAIL ($scenario): $*" >&2
    exit 1
}

wait_for_window() {  # caption: prints the window id
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

stacking() {  # the managed windows, bottom to top
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'
}

active_window() {
    printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//')"
}

top_window() {
    printf '%d' "$(stacking | awk '{print $NF}')"
}

# Waits until cond (a command) succeeds, for at most two seconds.
eventually() {
    for _ in $(seq 40); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

start_app() {
    "$brenloc" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$caption") || fail "no window \"$caption\": $(cat "$tmp/app.log")"
    xdotool windowactivate --sync "$window"
}

expect_exit_0() {
    eventually bash -c "! kill -0 $app_pid 2>/dev/null" || fail "still running"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$tmp/app.log")"
}

click_in() {  # window x y (relative to the window)
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# A click on the calculator while its About box runs leaves the About box on
# top and active, so that Escape still reaches it.
about_stays_in_front() {
    xdotool key Tab space  # Exit, then About
    about=$(wait_for_window 'About Tavrin') || fail "no About box"
    xprop -id "$about" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
        || fail "the About box is not transient for the calculator"
    click_in "$window" 20 150
    sleep 0.3
    eventually test "$(top_window)" = "$about" || fail "the About box went behind: $(stacking)"
    eventually test "$(active_window)" = "$about" || fail "the About box is not active"
    xdotool key Escape
    eventually bash -c "! xdotool search --onlyvisible --name '^About Tavrin\$' >/dev/null" \
        || fail "Escape did not close the About box"
    xdotool key Escape
    expect_exit_0
}

# F1 with no help page beside the program: the message box that says so is
# the framework's own dialog, its caption drawn by the program and no title
# bar of the window manager's, and stays in front of the calculator.
message_box() {
    xdotool key F1
    box=$(wait_for_window brenloc) || fail "no message box"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
        || fail "the message box is not transient for the calculator"
    xprop -id "$box" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0' \
        || fail "the window manager framed the message box: $(xprop -id "$box" _NET_FRAME_EXTENTS)"
    click_in "$window" 20 150
    eventually test "$(active_window)" = "$box" || fail "the message box is not active"
    xdotool key Escape
    eventually bash -c "! xdotool search --onlyvisible --name '^brenloc\$' >/dev/null" \
        || fail "Escape did not close the message box"
    xdotool key Escape
    expect_exit_0
}

# A double click on the caption's icon closes the window.
icon_double_click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 10)) $((Y + 11)) click --repeat 2 --delay 80 1
    expect_exit_0
}

begin_x_session || fail "no X server"
start_window_manager || fail "no window manager"
# A copy of the program without its help page beside it.
cp "$brenloc" "$tmp/brenloc"
brenloc=$tmp/brenloc
start_app
case $scenario in
    about-stays-in-front) about_stays_in_front ;;
    message-box) message_box ;;
    icon-double-click) icon_double_click ;;
    *) fail "unknown scenario" ;;
esac
echo "PASS ($scenario)"
