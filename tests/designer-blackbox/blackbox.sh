#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the built designer from outside with the keyboard alone, as a user
# would: its own Xvfb, real X key events from xdotool (Alt and a label's
# letter moves to a field, as the dialog manager does it), and holds what
# the window shows against what brenloc-pad prints for the same design.
#
#     blackbox.sh DESIGNER PAD SCENARIO
#
# SCENARIO: t-pad       a T pad of E96 0603 parts: its row, Copy, Save and
#                       the response summary against brenloc-pad's
#           steps-and-refusal  the steps page against brenloc-pad steps, then
#                       a refused attenuation
#           superseded  a change made while a long search runs shows the
#                       new design once that search ends, never the old
# What the window shows is read through the clipboard (Copy) and the save
# dialog; the list of steps and the lines of text, on Linux through AT-SPI
# (window_text.py, on a session bus of the script's own), under Wine by
# READER (default window_text.exe beside DESIGNER), which asks the window
# for its controls' text.
#
# DESIGNER may be the Windows build (brenloc-designer.exe, and PAD
# brenloc-pad.exe): both run under Wine, in the prefix WINEPREFIX names.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
designer=$1
pad=$2
scenario=$3
launcher=()
select_all=(ctrl+a)
if [[ $designer == *.exe ]]; then
    launcher=(wine)
    # Classic edit controls select with End, Shift+Home.
    select_all=(End shift+Home)
    reader=${READER:-$(dirname "$designer")/window_text.exe}
elif [ -z "${DESIGNER_BLACKBOX_BUS:-}" ]; then
    # The screen reader's bus, private to this run.
    exec timeout 120 dbus-run-session -- env DESIGNER_BLACKBOX_BUS=1 bash "$0" "$@"
fi
. "$here/../../tools/own-xvfb.sh"
caption='Brenloc Designer'

fail() {
    echo "FAIL ($scenario): $*" >&2
    exit 1
}

wait_for_condition() {  # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

start_app() {
    if [ ${#launcher[@]} -gt 0 ]; then
        # Wine's desktop process serves the clipboard to the X server of the
        # run that started it: wait until an earlier run's is gone.
        wineserver -w
    else
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        session_pids+=($!)
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    fi
    "${launcher[@]}" "$designer" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
        fail "no window \"$caption\": $(cat "$tmp/app.log")"
    xdotool windowfocus --sync "$window"
}

keys() {
    xdotool key --delay 20 --clearmodifiers "$@"
}

# Alt and the letter of a field's label: the field takes the focus, its
# text selected and typed over.
type_into() {  # letter text
    keys "alt+$1" "${select_all[@]}"
    printf '%s' "$2" | xdotool type --delay 10 --file -
}

# What brenloc-pad prints, its messages too; under Wine, file names as
# Windows spells them.
windows_path() {
    if [ ${#launcher[@]} -gt 0 ]; then winepath -w "$1"; else echo "$1"; fi
}
pad() {
    "${launcher[@]}" "$pad" "$@" 2>&1 | tr -d '\r'
}

# The Copy button's text, or the marker when it copied nothing (a marker put
# on the clipboard first tells a stale clipboard from the copy).
marker='<nothing copied>'
clipboard() {
    timeout 2 xclip -selection clipboard -o 2>/dev/null | tr -d '\r' || true
}
copied=''
copy() {
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_for_condition 2 eval '[ "$(clipboard)" = "$marker" ]' || fail "the clipboard keeps its old text"
    keys alt+y
    copied=$marker
    local deadline=$((SECONDS + 2))
    while [ "$copied" = "$marker" ] && [ $SECONDS -lt $deadline ]; do
        sleep 0.05
        copied=$(clipboard)
    done
}

# Copies once the results list shows the design asked for: the exact row
# and one set, the exact row's loss the attenuation typed last. Copy is
# pressed only then, never while it is greyed.
shows_design() {  # attenuation
    local rows
    rows=$(window_text results 2>/dev/null) || return 1
    [ "$(wc -l <<<"$rows")" -eq 2 ] && [ "$(head -n 1 <<<"$rows" | cut -f 3)" = "$1" ]
}
copy_design() {  # attenuation seconds
    wait_for_condition "$2" shows_design "$1" || fail "no design of $1 dB: $(window_text results 2>/dev/null)"
    copy
}
no_rows() {
    [ -z "$(window_text results)" ]
}

# The text of a line of the window (status, summary), or the rows of a list
# (results, states) with their cells tab-separated.
window_text() {  # status|summary|results|states
    if [ ${#launcher[@]} -gt 0 ]; then
        wine "$reader" "$caption" "$1" | tr -d '\r'
    else
        local what
        case $1 in
            status) what=line:Status ;;
            summary) what="line:Response summary" ;;
            results) what=Set ;;
            *) what=state ;;
        esac
        /usr/bin/python3 "$here/window_text.py" "$app_pid" "$caption" "$what"
    fi
}

expect_window_text() {  # what want seconds
    local shown=''
    shows() { shown=$(window_text "$1" 2>/dev/null) && [ "$shown" = "$2" ]; }
    wait_for_condition "$3" shows "$1" "$2" || fail "the $1 shows '$shown', expected '$2'"
}

# Of brenloc-pad's aligned report: the line of set 1 (marked when turning
# it round gives the same pad), and the summary of the response over the
# sweep, its figures on one line as the window writes them.
first_set() {
    awk '$1 ~ /^1\*?$/ { print; exit }'
}
response_summary() {
    awk '/^sweep_[a-zA-Z_]+:/ { sub(/: +/, ": "); line = line (line == "" ? "" : "; ") $0 } END { print line }'
}

# The T of 10 dB, E96 0603 parts, one set, swept from 10 MHz to 3 GHz in
# 101 points. The lists take Home and Down; the sweep's fields follow the
# parasitics' list when the L and C field is greyed.
choose_t_pad() {
    keys alt+t t
    type_into a 10
    keys alt+s Home Down Down Down Down Down
    keys alt+i Home Down Down
    keys Tab "${select_all[@]}"
    xdotool type --delay 10 10M
    keys Tab "${select_all[@]}"
    xdotool type --delay 10 3G
    keys Tab "${select_all[@]}"
    xdotool type --delay 10 101
    type_into e 1
}
sweep=(--parasitic 0603 --sweep 10M 3G 101 --count 1)

t_pad() {
    start_app
    choose_t_pad
    # The window gives the engine the series' own tolerance.
    local want
    want=$(pad design 10 --topology t --series E96 --tolerance 1 "${sweep[@]}" --touchstone "$(windows_path "$tmp/pad.s2p")")
    copy_design 10 10
    [ "$copied" = "$want" ] || fail "Copy gives
$copied
expected
$want"
    # The best set's parts are those of the search without the parasitics.
    local row pad_row
    row=$(first_set <<<"$copied")
    pad_row=$(pad design 10 --topology t --series E96 --count 1 | first_set)
    [ "$row" = "$pad_row" ] || fail "the first set is '$row', brenloc-pad's '$pad_row'"
    expect_window_text summary "$(response_summary <<<"$want")" 5

    keys alt+v
    timeout 10 xdotool search --sync --onlyvisible --name '^Save As$' >/dev/null || fail "no save dialog"
    local saved=$tmp/window.s2p
    keys "${select_all[@]}"
    windows_path "$saved" | tr -d '\n' | xdotool type --delay 10 --file -
    keys Return
    wait_for_condition 10 test -s "$saved" || fail "Save wrote no file"
    expect_window_text status Saved. 5
    # Alike but for the line that names the program that wrote the file.
    diff <(grep -vx '! written by brenloc-designer' "$saved") <(grep -vx '! written by brenloc-pad' "$tmp/pad.s2p") ||
        fail "the saved file differs from brenloc-pad's"
    [ $(($(wc -l <"$saved") - $(grep -vxc '! written by brenloc-designer' "$saved"))) -eq 1 ] ||
        fail "the saved file does not name the designer once"
}

# brenloc-pad's table as rows of cells: the lines under its two heading lines.
pad_rows() {
    awk 'table && NF { n++; if (n > 2) { $1 = $1; gsub(/ /, "\t"); print } } !NF { table = 1 }'
}

steps_and_refusal() {
    start_app
    keys ctrl+Tab ctrl+Tab ctrl+Tab
    expect_window_text states "$(pad steps 10 20 | pad_rows)" 10
    type_into a -5
    local message
    message=$(pad design -5 || true)
    message=${message#*: DB: }
    expect_window_text status "Attenuation: $message" 5
    # Nothing of the design before is left as if it were current.
    wait_for_condition 5 no_rows || fail "with a refused value the results show
$(window_text results)"
}

superseded() {
    start_app
    choose_t_pad
    # The E192 search with combinations takes seconds: the attenuation
    # typed meanwhile waits for it, and is what the window shows.
    keys alt+s End alt+c
    type_into a 12
    expect_window_text status 'Designing... once the search under way ends' 2
    # The change empties the list at once; from then on the design before
    # it never shows.
    wait_for_condition 2 no_rows || fail "the list keeps the design before the change"
    not_the_old() {
        ! shows_design 10 || fail "the design before the change shows"
        shows_design 12
    }
    wait_for_condition 30 not_the_old || fail "no design of 12 dB: $(window_text results 2>/dev/null)"
    copy
    local want
    want=$(pad design 12 --topology t --series E192 --tolerance 0.5 --combine "${sweep[@]}" --touchstone "$(windows_path "$tmp/pad.s2p")")
    [ "$copied" = "$want" ] || fail "Copy gives
$copied
expected
$want"
}

begin_x_session || fail "no X server"
case $scenario in
    t-pad) t_pad ;;
    steps-and-refusal) steps_and_refusal ;;
    superseded) superseded ;;
    *) fail "unknown scenario" ;;
esac
echo "PASS ($scenario)"
