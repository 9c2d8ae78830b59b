# SPDX-License-Identifier: MIT
# Drives the calculator window from outside, as a user at the keyboard
# would: xdotool's key events move the focus with Tab, type into fields and
# press buttons. Sourced after own-xvfb.sh by the scripts that run the
# built program; needs xdotool, and python3 for the compiled templates.
#
#     use_template RES_FILE            the windows' captions (caption,
#                                      about_caption) and the calculator's
#                                      tab order, read from the compiled
#                                      templates: before launch_app
#     launch_app PROGRAM [LAUNCHER...] starts it and waits for its window:
#                                      sets app_pid and window
#     resources_of PROGRAM             prints the compiled resources of a
#                                      build's program: $BRENLOC_RES, or the
#                                      .res in the program's build tree
#     focus NAME                       IDOK or an IDC_ name of res/resource.h
#     type_into NAME TEXT              selects the field's text, types over it
#     press NAME                       Space on a push button
#     expect_exit_0                    waits for the program, checks status 0
#     wait_for_condition SECONDS CMD...  polls CMD until it succeeds
#     visible_windows                  how many windows the program shows
#     wait_for_popup [SECONDS]         until the program shows a menu beside
#                                      its window
#     wait_for_still_window WINDOW [SECONDS]  until two grabs of its pixels
#                                      50 ms apart agree; the last grab is
#                                      left in $tmp/still.rgb
#     wait_for_painted_window WINDOW [SECONDS]  the same, and the grab shows
#                                      the dialog's grey: painted, not blank
#     fail MESSAGE                     says FAIL (with $scenario, if set), exits 1
#
# select_all holds the keys that select a field's whole text.
drive_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
caption=''
about_caption=''
select_all=(ctrl+a)
tab_stops=()
focus_index=0

fail() {
    echo "FAIL${scenario:+ ($scenario)}: $*" >&2
    exit 1
}

wait_for_window() {  # caption [seconds, 10]: prints the window id
    # An empty pattern would match the root window, which never goes.
    [ -n "$1" ] || fail "no caption to look for (use_template RES_FILE)"
    timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

wait_for_window_gone() {  # caption [seconds, 5]
    for _ in $(seq $((${2:-5} * 20))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.05
    done
    return 1
}

wait_for_condition() {  # seconds command...
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

visible_windows() {  # how many windows the program shows
    # xdotool fails when it finds none: that is a count of 0, not an error.
    { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; } | wc -l
}

shows_popup() {
    [ "$(visible_windows)" -gt 1 ]
}

wait_for_popup() {  # [seconds, 5]
    wait_for_condition "${1:-5}" shows_popup
}

grab_agrees() {  # window: grabs it, and compares with the grab before
    import -window "$1" -depth 8 rgb:"$tmp/grab.rgb" 2>/dev/null || return 1
    cmp -s "$tmp/grab.rgb" "$tmp/still.rgb" && return 0
    mv "$tmp/grab.rgb" "$tmp/still.rgb"
    return 1
}

wait_for_still_window() {  # window [seconds, 5]
    rm -f "$tmp/still.rgb"
    wait_for_condition "${2:-5}" grab_agrees "$1"
}

painted_and_still() {  # window
    grab_agrees "$1" && LC_ALL=C grep -qa $'\xc0\xc0\xc0' "$tmp/still.rgb"
}

wait_for_painted_window() {  # window [seconds, 5]
    rm -f "$tmp/still.rgb"
    wait_for_condition "${2:-5}" painted_and_still "$1"
}

launch_app() {
    local program=$1
    shift
    [ -n "$caption" ] || fail "no caption known (use_template RES_FILE)"
    "$@" "$program" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$caption") || fail "no window \"$caption\": $(cat "$tmp/app.log")"
}

# Controls by the names the program's sources give them.
id_of() {
    [ "$1" = IDOK ] && { echo 1; return; }
    awk -v name="$1" '$1 == "#define" && $2 == name { print $3 }' "$drive_dir/../res/resource.h"
}

resources_of() {
    echo "${BRENLOC_RES:-$(dirname "$1")/../res/brenloc_resources/Brenloc.res}"
}

template_of() {  # res-file dialog-name tab-stops|caption
    python3 "$drive_dir/dialog_template.py" "$1" "$(id_of "$2")" "$3"
}

# The focus starts on the first tab stop, Exit.
use_template() {
    [ -f "$1" ] || fail "no compiled resources at $1"
    caption=$(template_of "$1" IDD_CALCULATOR caption)
    about_caption=$(template_of "$1" IDD_ABOUT caption)
    mapfile -t tab_stops < <(template_of "$1" IDD_CALCULATOR tab-stops)
    [ -n "$caption" ] && [ -n "$about_caption" ] || fail "no captions in $1"
    [ ${#tab_stops[@]} -gt 0 ] || fail "no tab stops in $1"
    focus_index=0
}

focus() {
    local id i
    id=$(id_of "$1")
    [ -n "$id" ] || fail "no control named $1"
    [ ${#tab_stops[@]} -gt 0 ] || fail "no tab stops known (use_template RES_FILE)"
    for i in "${!tab_stops[@]}"; do
        [ "${tab_stops[$i]}" = "$id" ] || continue
        local steps=$(((i - focus_index + ${#tab_stops[@]}) % ${#tab_stops[@]}))
        [ "$steps" -gt 0 ] && xdotool key --delay 5 $(printf 'Tab %.0s' $(seq "$steps"))
        focus_index=$i
        return
    done
    fail "$1 is no tab stop"
}

type_into() {
    focus "$1"
    xdotool key --clearmodifiers "${select_all[@]}"
    printf '%s' "$2" | xdotool type --delay 5 --file -
}

press() {
    focus "$1"
    xdotool key space
}

expect_exit_0() {
    local status=0
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "still running"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$tmp/app.log")"
}
