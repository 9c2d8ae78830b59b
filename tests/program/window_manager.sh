#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built calculator under a real window manager (openbox on its own Xvfb;
# IceWM, which has a task bar, for the owned dialogs), driven with xdotool as
# a user would.
#
#     window_manager.sh BRENLOC SCENARIO
#
# SCENARIO: about-stays-in-front | message-box | icon-double-click | owned-dialogs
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
    use_template "${BRENLOC_RES:?names no resource file}"
    launch_app "$brenloc"
    xdotool windowactivate --sync "$window"
}

click_in() {  # window x y (relative to the window)
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# A click on the calculator while its About box runs leaves the About box on
# top and active, so that Escape still reaches it.
about_stays_in_front() {
    press IDC_ABOUT
    about=$(wait_for_window "$about_caption") || fail "no About box"
    xprop -id "$about" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
        || fail "the About box is not transient for the calculator"
    click_in "$window" 20 150
    sleep 0.3
    eventually is_top "$about" || fail "the About box went behind: $(stacking)"
    eventually is_active "$about" || fail "the About box is not active"
    xdotool key Escape
    wait_for_window_gone "$about_caption" 2 || fail "Escape did not close the About box"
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

has_state() {  # window atom
    xprop -id "$1" _NET_WM_STATE | grep -qw "$2"
}

is_mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
is_unmapped() { ! is_mapped "$1"; }

# An owned dialog is a dialog that keeps off the task bar, and goes and
# comes back with its owner when the window manager minimises and restores
# the owner.
expect_owned_dialog() {  # window name
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' \
        || fail "$2 is no dialog: $(xprop -id "$1" _NET_WM_WINDOW_TYPE)"
    has_state "$1" _NET_WM_STATE_SKIP_TASKBAR || fail "$2 has a task-bar button: $(xprop -id "$1" _NET_WM_STATE)"
    xdotool windowminimize "$window"
    eventually is_unmapped "$1" || fail "$2 stays on the screen with its owner minimised"
    xdotool windowactivate "$window"
    eventually is_mapped "$1" || fail "$2 did not come back with its owner"
    eventually is_top "$1" || fail "$2 came back behind its owner: $(stacking)"
    eventually is_active "$1" || fail "$2 is not active after the restore"
}

owned_dialogs() {
    has_state "$window" _NET_WM_STATE_SKIP_TASKBAR && fail "the calculator has no task-bar button"
    press IDC_ABOUT
    about=$(wait_for_window "$about_caption") || fail "no About box"
    expect_owned_dialog "$about" "the About box"
    xdotool key Escape
    wait_for_window_gone "$about_caption" 2 || fail "Escape did not close the About box"
    xdotool key F1
    box=$(wait_for_window brenloc) || fail "no message box"
    expect_owned_dialog "$box" "the message box"
    xdotool key Escape
    wait_for_window_gone brenloc 2 || fail "Escape did not close the message box"
    xdotool key Escape
    expect_exit_0
}

# IceWM with its task bar, its settings in the session's scratch directory.
start_icewm() {
    HOME=$tmp icewm >"$tmp/wm.log" 2>&1 &
    session_pids+=($!)
    wait_for_window_manager icewm
}

begin_x_session || fail "no X server"
if [ "$scenario" = owned-dialogs ]; then
    start_icewm || fail "no window manager"
else
    start_window_manager || fail "no window manager"
fi
# A copy of the program without its help page beside it.
cp "$brenloc" "$tmp/brenloc"
brenloc=$tmp/brenloc
start_app
case $scenario in
    about-stays-in-front) about_stays_in_front ;;
    message-box) message_box ;;
    icon-double-click) icon_double_click ;;
    owned-dialogs) owned_dialogs ;;
    *) fail "unknown scenario" ;;
esac
echo "PASS ($scenario)"
