# SPDX-License-Identifier: MIT
# A private X session for scripts that drive the calculator from outside:
# a scratch directory, a runtime directory of its own, and an X server on a
# display it picks itself, so that parallel runs never compete for one.
# Sourced; needs the Xvfb package.
#
#     begin_x_session   sets tmp, exports XDG_RUNTIME_DIR and DISPLAY, unsets
#                       WAYLAND_DISPLAY, and on exit kills $app_pid (if set),
#                       the helpers in session_pids and the server, and
#                       removes $tmp
#     screen_width, screen_height   the server's screen, in pixels
tmp=""
screen_width=1024
screen_height=768
xvfb_pid=""
app_pid=""
session_pids=()  # helpers started in the session, ended with it

end_x_session() {
    [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
    [ ${#session_pids[@]} -gt 0 ] && kill "${session_pids[@]}" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "$tmp" ] && rm -rf "$tmp"
}

begin_x_session() {
    tmp=$(mktemp -d)
    trap end_x_session EXIT
    trap 'exit 1' INT TERM
    mkdir -m 700 "$tmp/runtime"
    export XDG_RUNTIME_DIR="$tmp/runtime"

    # -noreset: a server that resets when its last client leaves would drop
    # the ones still connecting whenever a short-lived one (xprop, the
    # accessibility bus's launcher) ended first.
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$tmp/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$tmp/display" ]; then
        echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$tmp/display")"
    # The program prefers a Wayland compositor; the desktop's must not take it.
    unset WAYLAND_DISPLAY
}

# Starts openbox on the session's display and waits until it manages the
# screen; its process is ended with the session. Its configuration is empty
# but valid: one it cannot read puts an error dialog on the screen, which
# takes the focus.
start_window_manager() {
    printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$tmp/openbox.xml"
    openbox --sm-disable --config-file "$tmp/openbox.xml" >"$tmp/wm.log" 2>&1 &
    session_pids+=($!)
    wait_for_window_manager openbox
}

# Waits until the window manager just started (its log in $tmp/wm.log)
# manages the screen.
wait_for_window_manager() {
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "$1 did not start: $(cat "$tmp/wm.log")" >&2
    return 1
}
