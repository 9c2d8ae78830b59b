#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soaks the built calculator under an X server of its own: for the given
# time, random keys, typing, clicks anywhere in the window and its caption,
# the system menu, About boxes and pastes of long, non-Latin and binary
# text. Whenever the program ends it is started again. Every exit must have
# status 0 and leave no sanitizer report in the program's output.
#
#     soak.sh BRENLOC SECONDS [SEED]
#     soak.sh --calculations BRENLOC SECONDS [SEED]
#
# The second form only types values and clicks the two calculation buttons,
# in one run of the program, and reports how its resident memory grew: the
# median of the last minute's samples against that of the first minute.
# The same seed gives the same sequence of events.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/own-xvfb.sh"
. "$here/drive-calculator.sh"

mode=random
if [ "${1:-}" = --calculations ]; then
    mode=calculations
    shift
fi
if [ $# -lt 2 ]; then
    echo "usage: $0 [--calculations] BRENLOC SECONDS [SEED]" >&2
    exit 2
fi
brenloc=$1
duration=$2
seed=${3:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed

# Sanitizer builds report to the program's output; release builds ignore these.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../tests/lsan.supp}
report_pattern='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|WARNING: .*Sanitizer'

events=0
runs=0
faults=0
declare -A statuses=()
reports=0
run_started=0
rss_first=""
rss_last=""
longest=-1
longest_rss=""

fault() {
    echo "soak: $*" >&2
    faults=$((faults + 1))
}

rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || true
}

start_app() {
    runs=$((runs + 1))
    "$brenloc" >"$tmp/run$runs.log" 2>&1 &
    app_pid=$!
    if ! window=$(wait_for_window "$caption" 30 2>/dev/null) || [ -z "$window" ]; then
        fault "run $runs: no window: $(tail -n 20 "$tmp/run$runs.log")"
        return 1
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    run_started=$SECONDS
    rss_first=$(rss_kb)
    rss_last=$rss_first
}

# Collects the status and the output of the run that has just ended.
end_of_run() {
    local status=0 found
    wait "$app_pid" || status=$?
    app_pid=""
    statuses[$status]=$(( ${statuses[$status]:-0} + 1 ))
    found=$(grep -cE "$report_pattern" "$tmp/run$runs.log" || true)
    reports=$((reports + found))
    if [ "$((SECONDS - run_started))" -gt "$longest" ]; then
        longest=$((SECONDS - run_started))
        longest_rss="$rss_first -> $rss_last kB"
    fi
    if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
        fault "run $runs ended with status $status and $found sanitizer report lines; its last events:"
        grep "^$runs " "$tmp/events" | tail -n 20 >&2 || true
        echo "soak: its output:" >&2
        tail -n 60 "$tmp/run$runs.log" >&2
    fi
}

# Both set a variable rather than print: a subshell would draw from a
# freshly seeded generator, and the seed would no longer fix the events.
pick() {  # word ...: sets picked to one of the words
    local words=("$@")
    picked=${words[RANDOM % ${#words[@]}]}
}

# Where the window is now; false once it has gone.
geometry() {
    local shell
    shell=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 1
    eval "$shell"
}

click_at() {  # x y: a left click, sometimes a double or a right click
    local right=$((screen_width - 1)) bottom=$((screen_height - 1))
    local x=$(( $1 < 0 ? 0 : ($1 > right ? right : $1) )) y=$(( $2 < 0 ? 0 : ($2 > bottom ? bottom : $2) ))
    case $((RANDOM % 6)) in
        0) xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1 ;;
        1) xdotool mousemove "$x" "$y" click 3 ;;
        *) xdotool mousemove "$x" "$y" click 1 ;;
    esac
}

keys=(0 1 2 3 4 5 6 7 8 9 period minus plus comma e d x a space BackSpace Delete Left Right Home End
      Up Down Tab shift+Tab ctrl+a ctrl+c ctrl+x ctrl+v ctrl+z shift+Insert Return Escape F1 alt+F4
      alt+space Menu shift+F10 alt+a alt+r alt+x)
typed_chars=(0 1 2 3 4 5 6 7 8 9 . - + e E d D ' ' , x Ω Ж 中 é)

random_text() {  # sets text to one to eight typed characters
    local n=$((1 + RANDOM % 8))
    text=""
    while [ "$n" -gt 0 ]; do
        text+=${typed_chars[RANDOM % ${#typed_chars[@]}]}
        n=$((n - 1))
    done
}

send_event() {
    local event x y picked text
    geometry || return 0
    case $((RANDOM % 100)) in
        [0-9] | [1-2][0-9] | 3[0-4]) pick "${keys[@]}"; event="key $picked"; xdotool key --clearmodifiers "$picked" ;;
        3[5-9] | 4[0-9]) random_text; event="type $text"; printf '%s' "$text" | xdotool type --delay 3 --file - ;;
        5[0-9] | 6[0-9])
            x=$((X + RANDOM % WIDTH)) y=$((Y + RANDOM % HEIGHT))
            event="click $x,$y"; click_at "$x" "$y" ;;
        7[0-7])
            x=$((X + RANDOM % WIDTH)) y=$((Y + RANDOM % 20))
            event="caption $x,$y"; click_at "$x" "$y" ;;
        7[8-9] | 8[0-3])
            event="system menu"
            if [ $((RANDOM % 2)) -eq 0 ]; then
                xdotool key alt+space
            else
                xdotool mousemove $((X + 8)) $((Y + 9)) click 1
            fi
            wait_for_popup 1 || true
            pick Escape Down Up Return a n m c x Left Right
            xdotool key "$picked" ;;
        8[4-7])
            event="about"; xdotool key alt+space; wait_for_popup 1 || true
            xdotool key a; wait_for_window "$about_caption" 1 >/dev/null || true
            pick Return Escape space Tab alt+F4 a
            xdotool key "$picked" ;;
        *)
            pick long non-latin binary
            event="paste $picked"
            xclip -selection clipboard -i "$tmp/paste-$picked" >/dev/null 2>&1
            if [ $((RANDOM % 2)) -eq 0 ]; then
                pick ctrl+v shift+Insert
                xdotool key --clearmodifiers "$picked"
            else
                xdotool mousemove $((X + RANDOM % WIDTH)) $((Y + 20 + RANDOM % (HEIGHT > 40 ? HEIGHT - 20 : 20))) click 3
                wait_for_popup 1 || true
                xdotool key p
            fi ;;
    esac
    events=$((events + 1))
    echo "$runs $event" >>"$tmp/events"
}

# What the pastes offer: a megabyte of number-like lines, text of scripts
# that have no ANSI code page in common, and bytes of every value.
make_paste_texts() {
    python3 - "$tmp" "$seed" <<'EOF'
import random, sys
tmp, seed = sys.argv[1], int(sys.argv[2])
rng = random.Random(seed)
with open(f"{tmp}/paste-long", "w") as f:
    while f.tell() < 1 << 20:
        f.write("".join(rng.choice("0123456789.-e ") for _ in range(rng.randint(1, 200))) + "\n")
with open(f"{tmp}/paste-non-latin", "w", encoding="utf-8") as f:
    f.write("Ωμέγα 37,4 Ом 電阻 ١٢٣ שלום 🎛️ e\u0301 \u202e150.5\u202c " * 2000)
with open(f"{tmp}/paste-binary", "wb") as f:
    f.write(bytes(rng.getrandbits(8) for _ in range(65536)))
EOF
}

# Whether the program has ended or shows fewer windows than given.
ended_or_fewer_than() {  # count
    ! kill -0 "$app_pid" 2>/dev/null || [ "$(visible_windows)" -lt "$1" ]
}

# Ends the current run as a user would, one window (or the icon's restore)
# at a time; a program that does not go is hung.
close_app() {
    local shown
    for _ in $(seq 20); do
        kill -0 "$app_pid" 2>/dev/null || break
        shown=$(visible_windows)
        # A box over the icon goes first: the icon is disabled while it runs.
        if [ "$shown" -eq 1 ] && geometry && [ "$WIDTH" -le 32 ]; then
            xdotool mousemove $((X + 16)) $((Y + 16)) click --repeat 2 --delay 60 1
            wait_for_condition 1 eval 'geometry && [ "$WIDTH" -gt 32 ]' || true
        else
            xdotool key Escape
            wait_for_condition 1 ended_or_fewer_than "$shown" || true
        fi
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        fault "run $runs did not close on Escape"
        kill -9 "$app_pid"
    fi
    end_of_run
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

calculations() {
    local calculations=0 now samples="$tmp/rss"
    start_app || exit 1
    while [ $SECONDS -lt "$duration" ]; do
        if [ $((RANDOM % 2)) -eq 0 ]; then
            type_into IDC_ATTEN_DB "$((RANDOM % 60)).$((RANDOM % 10))"
            type_into IDC_INPUT_DBM "$((RANDOM % 40 - 10))"
            press IDC_ATTEN_TO_RES
        else
            type_into IDC_R1 "$((RANDOM % 500)).$((RANDOM % 10))"
            type_into IDC_R2_IN "$((RANDOM % 900 + 1))"
            type_into IDC_INPUT_DBM "$((RANDOM % 40 - 10))"
            press IDC_RES_TO_ATTEN
        fi
        calculations=$((calculations + 1))
        now=$SECONDS
        echo "$now $(rss_kb)" >>"$samples"
    done
    kill -0 "$app_pid" 2>/dev/null || fault "the program ended during the calculations"
    local first last
    first=$(awk '$1 < 60 { print $2 }' "$samples" | median)
    last=$(awk -v end="$SECONDS" '$1 >= end - 60 { print $2 }' "$samples" | median)
    echo "soak: $calculations calculations in $SECONDS s, seed $seed;" \
         "median resident memory $first kB in the first minute, $last kB in the last;" \
         "growth $(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.2f", (b - a) * 100 / a }') %"
    close_app
}

random_soak() {
    make_paste_texts
    start_app || exit 1
    while [ $SECONDS -lt "$duration" ]; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            end_of_run
            start_app || break
        fi
        send_event || true
        [ $((events % 20)) -eq 0 ] && rss_last=$(rss_kb)
        sleep 0.02
    done
    [ -n "$app_pid" ] && close_app
    local summary=""
    for status in "${!statuses[@]}"; do
        summary+=" status $status: ${statuses[$status]}"
    done
    echo "soak: $SECONDS s, seed $seed, $events events, $runs runs ($((runs - 1)) restarts);" \
         "exits by$summary; $reports sanitizer report lines;" \
         "longest run $longest s, resident memory $longest_rss"
}

# The help key hands a page to the desktop's opener; a stand-in keeps the
# soak from opening a browser.
begin_x_session
mkdir "$tmp/bin"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
use_template "$(resources_of "$brenloc")"
SECONDS=0
if [ "$mode" = calculations ]; then
    calculations
else
    random_soak
fi
[ "$faults" -eq 0 ] || { echo "soak: FAILED with $faults faults (seed $seed)" >&2; exit 1; }
