#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built calculator under a real window manager (openbox on its own Xvfb),
# driven with xdotool as a user would.
#
#     window_manager.sh BRENLOC SCENARIO
#
# SCENARIO: about-stays-in-front | message-box | icon-double-click
# The window's tab order comes from the compiled resources BRENLOC_RES names.
set -euo pipefail
. "$(dirname "$0")/../../tools/own-xvfb.sh"
. "$(dirname "$0")/../../tools/drive-calculator.sh"

brenloc=$1
scenario=$2

stacking() {  # the managed windows, bottom to top
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'
}

active_window() {
    printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//')"
}

top_window() {
    printf '%d' "$(stacking | awk '{print $NF}')"
}

is_top() { [ "$(top_window)" = "$1" ]; }
is_active() { [ "$(active_window)" = "$1" ]; }

# Waits until cond (a command) succeeds, for at most two seconds.
eventually() {
    for _ in $(seq 40); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

start_app() {
    launch_app "$brenloc"
    xdotool windowactivate --sync "$window"
    use_tab_stops "${BRENLOC_RES:?names no resource file}"
}

click_in() {  # window x y (relative to the window)
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# A click on the calculator while its About box runs leaves the About box on
# top and active, so that Escape still reaches it.
about_stays_in_front() {
    press IDC_ABOUT
    about=$(wait_for_window 'About Tavrin') || fail "no About box"
    xprop -id "$about" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
        || fail "the About box is not transient for the calculator"
    click_in "$window" 20 150
    sleep 0.3
    eventually is_top "$about" || fail "the About box went behind: $(stacking)"
    eventually is_active "$about" || fail "the About box is not active"
    xdotool key Escape
    wait_for_window_gone 'About Tavrin' 2 || fail "Escape did not close the About box"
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
    eventually is_active "$box" || fail "the message box is not active"
    xdotool key Escape
    wait_for_window_gone brenloc 2 || fail "Escape did not close the message box"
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
