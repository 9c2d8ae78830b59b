#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the built calculator from outside, as a user would: its own Xvfb,
# real X key events from xdotool (XTEST), results read back through the
# clipboard with xclip.
#
#     blackbox.sh BRENLOC SCENARIO
#
# SCENARIO: design | analysis | design-german | about-button | about-menu |
#           exit | enter | escape | help [PAGE] | minimise ICON_PNG
# help expects PAGE, by default brenloc.html beside the executable.
#
# BRENLOC may be the Windows build (brenloc.exe): it runs under Wine, in the
# prefix WINEPREFIX names, and its classic edit controls select their text
# with End, Shift+Home (Ctrl+A is no shortcut of theirs).
set -euo pipefail
. "$(dirname "$0")/../../tools/own-xvfb.sh"

brenloc=$1
scenario=$2
caption='Tavrin V2.0'
launcher=()
select_all=(ctrl+a)
if [[ $brenloc == *.exe ]]; then
    launcher=(wine)
    select_all=(End shift+Home)
fi

fail() {
    echo "FAIL ($scenario): $*" >&2
    exit 1
}

# Starts the program and waits for its window; sets app_pid and window.
start_app() {
    # Wine's desktop process, which also serves the clipboard, talks to the X
    # server of the run that started it: wait until an earlier run's is gone.
    [ ${#launcher[@]} -eq 0 ] || wineserver -w
    "${launcher[@]}" "$brenloc" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) \
        || fail "no window \"$caption\": $(cat "$tmp/app.log")"
    xdotool windowfocus --sync "$window"
}

# The tab stops of the window in tab order (the disabled mW field is none);
# the focus starts on the first, Exit. Every control is reached with the Tab
# key, so the script needs no pixel positions.
tab_stops=(exit about atten_to_res 1019 1020 1021 1022 1027 1029 1028 1030 1034 1035
           res_to_atten 1039)
focus_index=0

focus() {  # name from tab_stops
    local i
    for i in "${!tab_stops[@]}"; do
        [ "${tab_stops[$i]}" = "$1" ] || continue
        local steps=$(( (i - focus_index + ${#tab_stops[@]}) % ${#tab_stops[@]} ))
        [ "$steps" -gt 0 ] && xdotool key --delay 5 $(printf 'Tab %.0s' $(seq "$steps"))
        focus_index=$i
        return
    done
    fail "no tab stop $1"
}

type_into() {  # id text
    focus "$1"
    xdotool key --clearmodifiers "${select_all[@]}"
    xdotool type --delay 5 "$2"
}

press() {  # button: Space clicks the focused push button
    focus "$1"
    xdotool key space
}

# The text of a field, copied by the program itself (select all, copy). A
# marker put on the clipboard first tells a stale clipboard from the copy.
marker='<nothing copied>'
clipboard() {
    timeout 2 xclip -selection clipboard -o 2>/dev/null || true
}
read_field() {  # id: sets field_text (no subshell, so the focus is tracked)
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    for _ in $(seq 100); do
        [ "$(clipboard)" = "$marker" ] && break
        sleep 0.02
    done
    focus "$1"
    xdotool key --clearmodifiers "${select_all[@]}" ctrl+c
    for _ in $(seq 100); do
        field_text=$(clipboard)
        [ "$field_text" != "$marker" ] && break
        sleep 0.02
    done
}

expect_fields() {  # id=text ...
    local pair id want
    for pair in "$@"; do
        id=${pair%%=*}
        want=${pair#*=}
        read_field "$id"
        [ "$field_text" = "$want" ] || fail "field $id shows '$field_text', expected '$want'"
    done
}

# Waits for the program to end and checks that it ended with status 0.
expect_exit_0() {
    local status
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "still running"
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$tmp/app.log")"
}

design() {
    type_into 1022 6
    type_into 1027 10
    press atten_to_res
    # The mW input-power field (1038) takes no focus, so it cannot be copied.
    expect_fields 1021=37.4 1020=150.5 1019=150.5 1039=50.0 1034=4.0 \
        1029=3.3 1028=3.3 1030=0.8 1035=7.5
}

analysis() {
    type_into 1021 37.4
    type_into 1020 150.5
    type_into 1027 10
    press res_to_atten
    expect_fields 1019=150.5 1022=6.0 1039=50.0 1034=4.0 1035=7.5
}

# The About box, once opened, shows and closes with Enter (its OK button).
expect_about_box() {
    timeout 10 xdotool search --sync --onlyvisible --name '^About Tavrin$' >/dev/null \
        || fail "no About box"
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^About Tavrin$' >/dev/null || return 0
        sleep 0.05
    done
    fail "the About box stays open"
}

# F1 hands the help page found from the executable to the desktop's opener; a
# stand-in opener records what it was given.
help_page() {
    local want=${1:-$(cd "$(dirname "$brenloc")" && pwd -P)/brenloc.html}
    mkdir "$tmp/bin"
    printf '#!/bin/sh\nprintf "%%s" "$1" >"%s/opened"\n' "$tmp" >"$tmp/bin/xdg-open"
    chmod +x "$tmp/bin/xdg-open"
    export PATH="$tmp/bin:$PATH"
    start_app
    xdotool key F1
    for _ in $(seq 100); do
        [ -s "$tmp/opened" ] && break
        sleep 0.05
    done
    # The opener gets a URL, so a space in the path arrives as %20.
    local opened
    want="file://$want"
    opened=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1]))' \
        "$(cat "$tmp/opened" 2>/dev/null)")
    [ "$opened" = "$want" ] || fail "F1 opened '$opened', expected '$want'"
}

# With no window manager, minimising shows the window as its icon at the
# bottom left of the screen, drawn by the program; a double click brings the
# window back with its fields as they were.
minimise() {
    local icon_png=$1
    start_app
    type_into 1022 6
    xdotool key alt+space n
    local geometry
    for _ in $(seq 40); do
        geometry=$(xdotool getwindowgeometry --shell "$window")
        eval "$geometry"
        [ "$WIDTH" -eq 32 ] && break
        sleep 0.05
    done
    [ "$WIDTH" -eq 32 ] && [ "$HEIGHT" -eq 32 ] || fail "minimised to ${WIDTH}x$HEIGHT"
    [ "$X" -lt 64 ] && [ "$Y" -gt 600 ] || fail "the icon is at $X,$Y, not at the bottom left"
    sleep 0.2
    # The icon on the dialog's grey, as the program's minimised painting draws it.
    convert "$icon_png" -background 'rgb(192,192,192)' -flatten -depth 8 rgb:"$tmp/want.rgb"
    import -window "$window" -depth 8 rgb:"$tmp/shown.rgb"
    cmp -s "$tmp/want.rgb" "$tmp/shown.rgb" || fail "the minimised window does not show the icon"
    xdotool mousemove $((X + 16)) $((Y + 16)) click --repeat 2 --delay 60 1
    for _ in $(seq 40); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" -gt 32 ] && break
        sleep 0.05
    done
    [ "$WIDTH" -gt 32 ] || fail "a double click did not restore the window"
    expect_fields 1022=6
}

begin_x_session || fail "no X server"
case $scenario in
    design) start_app; design ;;
    analysis) start_app; analysis ;;
    design-german)
        locale -a | grep -qi '^de_DE\.utf-\?8$' || fail "the de_DE.UTF-8 locale is not generated"
        export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
        start_app; design ;;
    about-button) start_app; press about; expect_about_box ;;
    # The About entry is the last of the system menu: Up wraps round to it.
    about-menu) start_app; xdotool key alt+space; sleep 0.3; xdotool key Up Return; expect_about_box ;;
    exit) start_app; press exit; expect_exit_0 ;;
    enter) start_app; type_into 1022 6; xdotool key Return; expect_exit_0 ;;
    escape) start_app; xdotool key Escape; expect_exit_0 ;;
    help) help_page "${3:-}" ;;
    minimise) minimise "$3" ;;
    *) fail "unknown scenario" ;;
esac
if [ -n "$app_pid" ]; then
    xdotool key Escape
    expect_exit_0
fi
echo "PASS ($scenario)"
