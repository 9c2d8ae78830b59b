#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program and the window system, from outside:
#
#     window_system_test.sh BRENLOC CASE
#
# failures      every way the window system can fail to start ends with one
#               line naming the cause and status 1, never an abort, and
#               nothing the X library prints of its own
# quiet         a normal run, even without XDG_RUNTIME_DIR, prints nothing
# silent-compositor
#               a Wayland socket that accepts and never answers, with DISPLAY
#               set: the window opens on X11 after one line saying so
# destroyed     the calculator's window, or the About box's, destroyed by
#               another client ends the program with one line and status 1
# wayland       natively on a headless weston, with X11 out of reach (given
#               the framework's entry-point test program, which says when
#               its dialog has painted and ends)
# wayland-ends  the same, 13 rounds of 4 runs at once: each run ends within
#               2 s of painting, with status 0
# command-line  toolkit options on the command line change nothing, while
#               the toolkit's environment variables still apply
set -euo pipefail
. "$(dirname "$0")/../../tools/own-xvfb.sh"
. "$(dirname "$0")/../../tools/drive-calculator.sh"

brenloc=$1
case_name=$2

fail() {
    echo "FAIL ($case_name): $*" >&2
    exit 1
}

begin_x_session || fail "no X server"
# In a sanitizer build the leak checker's summary of suppressions would be
# the program's only output; it is not the program's.
[ -n "${LSAN_OPTIONS:-}" ] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"

# Runs the program with the given environment changes; it must end with
# status 1 and one line: the program's name and the cause.
expect_start_failure() {  # cause env-arguments...
    local cause=$1 status=0
    shift
    timeout 20 env "$@" "$brenloc" >/dev/null 2>"$tmp/err" || status=$?
    [ "$status" -eq 1 ] || fail "$cause: exit status $status, expected 1: $(cat "$tmp/err")"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -qF "$(basename "$brenloc"): $cause" "$tmp/err" \
        || fail "expected the one line '$cause', got: $(cat "$tmp/err")"
}

# An X server of its own that lets in only clients with the cookie in the
# file it is given, as a display owned by another user does; sets
# guarded_display.
start_guarded_server() {
    xauth -f "$tmp/cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
    Xvfb -displayfd 4 -auth "$tmp/cookie" -nolisten tcp 4>"$tmp/guarded" >/dev/null 2>&1 &
    session_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$tmp/guarded" ] && break
        sleep 0.05
    done
    [ -s "$tmp/guarded" ] || fail "the guarded X server did not start"
    guarded_display=":$(head -n 1 "$tmp/guarded")"
}

# A socket that accepts connections and never answers, as a hung or
# mistaken WAYLAND_DISPLAY would.
start_silent_socket() {  # path
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
time.sleep(120)' "$1" &
    session_pids+=($!)
    for _ in $(seq 100); do
        [ -S "$1" ] && return
        sleep 0.05
    done
    fail "the silent socket did not appear"
}

# Starts the program with extra arguments, waits for its window, records
# its geometry and pixels in $tmp/<name>.*, then ends it with Escape.
snapshot() {  # name [env-assignments...] -- [arguments...]
    local name=$1 window status
    shift
    local environment=()
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    # Read once, by the first snapshot: the Wayland cases run a program of
    # the framework's tests, which has no templates.
    [ -n "$caption" ] || use_template "$(resources_of "$brenloc")"
    env "${environment[@]}" "$brenloc" "$@" >"$tmp/$name.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$caption") \
        || fail "$name: no window \"$caption\": $(cat "$tmp/$name.log")"
    wait_for_painted_window "$window" || fail "$name: the window is not painted"
    xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' >"$tmp/$name.geometry"
    import -window "$window" -depth 8 rgb:"$tmp/$name.rgb"
    xdotool windowfocus --sync "$window" key Escape
    status=0
    timeout 10 tail --pid="$app_pid" -f /dev/null || true
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$tmp/$name.log")"
}

# A headless weston on the socket brenloc-test, ended with the session.
start_weston() {
    weston --backend=headless-backend.so --use-pixman --socket=brenloc-test --idle-time=0 \
        >"$tmp/weston.log" 2>&1 &
    session_pids+=($!)
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/brenloc-test" ] && return
        sleep 0.05
    done
    fail "weston did not start: $(cat "$tmp/weston.log")"
}

case $case_name in
failures)
    start_silent_socket "$XDG_RUNTIME_DIR/silent-0"
    start_guarded_server
    plain=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    expect_start_failure "no display is set" "${plain[@]}"
    expect_start_failure "DISPLAY is not set" "${plain[@]}" QT_QPA_PLATFORM=xcb
    expect_start_failure "no X server answers on DISPLAY=:9876" "${plain[@]}" DISPLAY=:9876
    expect_start_failure "the X server on DISPLAY=$guarded_display refused authorisation" \
        "${plain[@]}" DISPLAY="$guarded_display" XAUTHORITY=/nonexistent
    expect_start_failure "the X server on DISPLAY=$DISPLAY.5 has no screen 5" "${plain[@]}" DISPLAY="$DISPLAY.5"
    expect_start_failure "QT_QPA_PLATFORM=bogus names no installed platform plugin" \
        "${plain[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=bogus
    expect_start_failure "no Wayland compositor answers on WAYLAND_DISPLAY=silent-0" \
        "${plain[@]}" WAYLAND_DISPLAY=silent-0
    expect_start_failure "no Wayland compositor answers on WAYLAND_DISPLAY=silent-0, and no X server answers on DISPLAY=:9876" \
        "${plain[@]}" WAYLAND_DISPLAY=silent-0 DISPLAY=:9876
    # As after su or ssh: the socket is there, but the name cannot find it.
    expect_start_failure "XDG_RUNTIME_DIR is not set, which the relative WAYLAND_DISPLAY=silent-0 needs to name a socket" \
        "${plain[@]}" -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=silent-0
    ;;
quiet)
    snapshot quiet -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM --
    [ ! -s "$tmp/quiet.log" ] || fail "the program printed: $(cat "$tmp/quiet.log")"
    ;;
silent-compositor)
    start_silent_socket "$XDG_RUNTIME_DIR/silent-0"
    snapshot silent -u QT_QPA_PLATFORM WAYLAND_DISPLAY=silent-0 --
    notice="$(basename "$brenloc"): no Wayland compositor answers on WAYLAND_DISPLAY=silent-0 within"
    [ "$(wc -l <"$tmp/silent.log")" -eq 1 ] && grep -qF "$notice" "$tmp/silent.log" \
        && grep -qF "starting on the X server of DISPLAY=$DISPLAY" "$tmp/silent.log" \
        || fail "expected the one line '$notice ...', got: $(cat "$tmp/silent.log")"
    ;;
destroyed)
    use_template "$(resources_of "$brenloc")"
    for which in calculator about; do
        launch_app "$brenloc"
        target=$window title=$caption
        if [ "$which" = about ]; then
            xdotool windowfocus --sync "$window"
            press IDC_ABOUT
            target=$(wait_for_window "$about_caption") || fail "no About box"
            title=$about_caption
        fi
        xdotool windowclose "$target"
        status=0
        timeout 10 tail --pid="$app_pid" -f /dev/null || true
        kill -0 "$app_pid" 2>/dev/null && fail "$which: still running with its window destroyed"
        wait "$app_pid" || status=$?
        app_pid=""
        [ "$status" -eq 1 ] || fail "$which: exit status $status, expected 1: $(cat "$tmp/app.log")"
        line="$(basename "$brenloc"): the window \"$title\" was destroyed by another X client"
        [ "$(cat "$tmp/app.log")" = "$line" ] || fail "$which: expected the one line '$line', got: $(cat "$tmp/app.log")"
    done
    ;;
wayland)
    start_weston
    status=0
    # Libraries without frame pointers hide what a leak report is about
    # unless the leak checker unwinds fully.
    timeout 20 env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=brenloc-test \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}:fast_unwind_on_malloc=0" \
        "$brenloc" >/dev/null 2>"$tmp/err" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$tmp/err")"
    grep -q '^painted$' "$tmp/err" || fail "the window did not draw: $(cat "$tmp/err")"
    [ "$(grep -cv '^painted$' "$tmp/err")" -eq 0 ] || fail "the program printed: $(cat "$tmp/err")"
    ;;
wayland-ends)
    start_weston
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=brenloc-test \
        python3 "$(dirname "$0")/ends_in_time.py" "$brenloc" 13 4 2 || fail "not every run ended as it should"
    ;;
command-line)
    plain=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR)
    snapshot plain "${plain[@]}" --
    options=("-reverse" "-qwindowtitle Foo" "-style fusion" "-qwindowgeometry 200x100+300+300"
             "-platform offscreen" "-display :9999" "--reverse" "-stylesheet=QWidget{background:red}")
    for i in "${!options[@]}"; do
        read -r -a arguments <<<"${options[$i]}"
        snapshot "option$i" "${plain[@]}" -- "${arguments[@]}"
        cmp -s "$tmp/plain.geometry" "$tmp/option$i.geometry" || fail "'${options[$i]}' moved the window"
        cmp -s "$tmp/plain.rgb" "$tmp/option$i.rgb" || fail "'${options[$i]}' changed the window's pixels"
    done
    # The toolkit's own variables are the way to change it.
    snapshot scaled -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR=2 --
    eval "$(sed 's/^/plain_/' "$tmp/plain.geometry")"
    eval "$(sed 's/^/scaled_/' "$tmp/scaled.geometry")"
    [ "$scaled_WIDTH" -eq $((2 * plain_WIDTH)) ] \
        || fail "QT_SCALE_FACTOR=2 made the window $scaled_WIDTH wide, not 2 x $plain_WIDTH"
    ;;
*) fail "unknown case" ;;
esac
echo "PASS ($case_name)"
