#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the built calculator from outside, as a user would: its own Xvfb,
# real X key events from xdotool (XTEST), results read back through the
# clipboard with xclip.
#
#     blackbox.sh BRENLOC SCENARIO
#
# SCENARIO: design | analysis | design-german | about-button | about-menu |
#           about-typed-ahead | exit | enter | escape | help [PAGE] |
#           minimise ICON_PNG
# help expects PAGE, by default brenloc.html beside the executable. The
# windows' captions and tab order come from the compiled resources that
# BRENLOC_RES names, by default those of the program's build tree.
#
# BRENLOC may be the Windows build (brenloc.exe): it runs under Wine, in the
# prefix WINEPREFIX names, and its classic edit controls select their text
# with End, Shift+Home (Ctrl+A is no shortcut of theirs).
set -euo pipefail
here=$(dirname "$0")
. "$here/../../tools/own-xvfb.sh"
. "$here/../../tools/drive-calculator.sh"

brenloc=$1
scenario=$2
launcher=()
if [[ $brenloc == *.exe ]]; then
    launcher=(wine)
    select_all=(End shift+Home)
fi

# Starts the program and waits for its window; sets app_pid and window.
start_app() {
    # Wine's desktop process, which also serves the clipboard, talks to the X
    # server of the run that started it: wait until an earlier run's is gone.
    [ ${#launcher[@]} -eq 0 ] || wineserver -w
    use_template "$(resources_of "$brenloc")"
    launch_app "$brenloc" "${launcher[@]}"
    xdotool windowfocus --sync "$window"
}

# The text of a field, copied by the program itself (select all, copy). A
# marker put on the clipboard first tells a stale clipboard from the copy.
marker='<nothing copied>'
clipboard() {
    timeout 2 xclip -selection clipboard -o 2>/dev/null || true
}
read_field() {  # name: sets field_text (no subshell, so the focus is tracked)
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

expect_fields() {  # name=text ...
    local pair name want
    for pair in "$@"; do
        name=${pair%%=*}
        want=${pair#*=}
        read_field "$name"
        [ "$field_text" = "$want" ] || fail "field $name shows '$field_text', expected '$want'"
    done
}

design() {
    type_into IDC_ATTEN_DB 6
    type_into IDC_INPUT_DBM 10
    press IDC_ATTEN_TO_RES
    # The mW input-power field takes no focus, so it cannot be copied.
    expect_fields IDC_R1=37.4 IDC_R2_IN=150.5 IDC_R2_OUT=150.5 IDC_ZO=50.0 IDC_OUTPUT_DBM=4.0 \
        IDC_PD_R1=3.3 IDC_PD_R2_IN=3.3 IDC_PD_R2_OUT=0.8 IDC_PD_TOTAL=7.5
}

analysis() {
    type_into IDC_R1 37.4
    type_into IDC_R2_IN 150.5
    type_into IDC_INPUT_DBM 10
    press IDC_RES_TO_ATTEN
    expect_fields IDC_R2_OUT=150.5 IDC_ATTEN_DB=6.0 IDC_ZO=50.0 IDC_OUTPUT_DBM=4.0 IDC_PD_TOTAL=7.5
}

# The About box, once opened, shows and closes with Enter (its OK button).
expect_about_box() {
    wait_for_window "$about_caption" >/dev/null || fail "no About box"
    xdotool key Return
    wait_for_window_gone "$about_caption" || fail "the About box stays open"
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
    type_into IDC_ATTEN_DB 6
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
    # The icon on the dialog's grey, as the program's minimised painting draws it.
    convert "$icon_png" -background 'rgb(192,192,192)' -flatten -depth 8 rgb:"$tmp/want.rgb"
    shows_icon() {
        import -window "$window" -depth 8 rgb:"$tmp/shown.rgb" && cmp -s "$tmp/want.rgb" "$tmp/shown.rgb"
    }
    wait_for_condition 2 shows_icon || fail "the minimised window does not show the icon"
    xdotool mousemove $((X + 16)) $((Y + 16)) click --repeat 2 --delay 60 1
    for _ in $(seq 40); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" -gt 32 ] && break
        sleep 0.05
    done
    [ "$WIDTH" -gt 32 ] || fail "a double click did not restore the window"
    expect_fields IDC_ATTEN_DB=6
}

begin_x_session || fail "no X server"
case $scenario in
    design) start_app; design ;;
    analysis) start_app; analysis ;;
    design-german)
        locale -a | grep -qi '^de_DE\.utf-\?8$' || fail "the de_DE.UTF-8 locale is not generated"
        export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
        start_app; design ;;
    about-button) start_app; press IDC_ABOUT; expect_about_box ;;
    # The About entry is the last of the system menu: Up wraps round to it.
    about-menu)
        start_app
        xdotool key alt+space
        wait_for_popup || fail "no system menu"
        xdotool key Up Return
        expect_about_box ;;
    # Escape typed 1 ms after the Enter that opens About is the box's: the
    # next Escape ends the program.
    about-typed-ahead)
        start_app
        focus IDC_ABOUT
        xdotool key --delay 1 Return Escape
        xdotool key Escape
        expect_exit_0 ;;
    exit) start_app; press IDOK; expect_exit_0 ;;
    enter) start_app; type_into IDC_ATTEN_DB 6; xdotool key Return; expect_exit_0 ;;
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
