#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the shipped brenloc.exe under Wine against two baselines: an
# empty dialog from a template in memory, and the calculator's own window
# template under a bare dialog procedure (what the dialog manager costs for
# its 36 controls). The time from starting the program to its window being
# mapped, read from outside by polling the X server, and to the milestones
# each program traces itself (framework/win32/StartupTrace.h): the process
# created, WinMain, the dialog manager asked for the template, WM_INITDIALOG
# and the first WM_PAINT. The prefix's Wine server and services are already
# running, as for any start after the first. One unmeasured start of each,
# then ROUNDS of each in turn; prints every time, the medians and their
# ratios, and the median time between each milestone and the one before.
# With EARLIER, an earlier build's brenloc.exe runs in turn with them.
#
#     bench/windows/startup.sh [BUILD_DIR [ROUNDS [EARLIER]]]    (default build-win32, 21)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win32}
rounds=${2:-21}
. tools/own-xvfb.sh
. tests/windows/wine-prefix.sh
. tools/drive-calculator.sh

begin_wine_session
# The calculator's caption, as its compiled template gives it (the template
# baseline shows the same template).
use_template "$build/res/brenloc_resources/Brenloc.res"

trace=$tmp/trace
trace_for_wine=$(winepath -w "$trace" 2>/dev/null)
milestones=(process-created WinMain DialogBoxParam WM_INITDIALOG WM_PAINT)

# Milliseconds from start to a visible window with that caption, then to
# each milestone of the program's trace, on one line (mapped first, "-" for
# a milestone not traced); then Escape ends the program (the template
# baseline ends by itself).
time_start() {  # exe caption
    local start end
    rm -f "$trace"
    start=$(date +%s%N)
    BRENLOC_STARTUP_TRACE=$trace_for_wine wine "$1" >/dev/null 2>&1 &
    local pid=$!
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        sleep 0.005
    done
    end=$(date +%s%N)
    xdotool key Escape
    wait "$pid"
    printf '%s' $(( (end - start) / 1000000 ))
    local milestone
    for milestone in "${milestones[@]}"; do
        awk -v start="$start" -v want="$milestone" '
            $2 == want { printf " %.1f", ($1 - start / 1000) / 1000; found = 1; exit }
            END { if (!found) printf " -" }' "$trace" 2>/dev/null || printf ' -'
    done
    echo
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The baselines from the build of what ships: the same thread model and flags.
programs=("$build/release/brenloc.exe|$caption"
          "$build/release/build/bench/windows/startup_baseline.exe|Startup baseline"
          "$build/release/build/bench/windows/startup_template.exe|$caption")
names=(brenloc.exe empty-dialog template-dialog)
if [ -n "${3:-}" ]; then
    programs+=("$(realpath "$3")|$caption")
    names+=(earlier)
fi
for program in "${programs[@]}"; do
    time_start "${program%|*}" "${program#*|}" >/dev/null
done
for name in "${names[@]}"; do : >"$tmp/$name.ms"; done
for _ in $(seq "$rounds"); do
    for i in "${!programs[@]}"; do
        time_start "${programs[i]%|*}" "${programs[i]#*|}" >>"$tmp/${names[i]}.ms"
    done
done
# Column 1 is the window mapped, then one column a milestone.
columns=(mapped "${milestones[@]}")
declare -A medians
for name in "${names[@]}"; do
    for c in "${!columns[@]}"; do
        medians[$name.${columns[c]}]=$(awk -v c=$((c + 1)) '$c != "-" {print $c}' "$tmp/$name.ms" | median)
    done
    printf '%-16s mapped %s ms: %s\n' "$name" "${medians[$name.mapped]}" "$(cut -d' ' -f1 "$tmp/$name.ms" | tr '\n' ' ')"
    printf '%-16s medians, ms from start:' ""
    for column in "${columns[@]}"; do printf ' %s %s' "$column" "${medians[$name.$column]:--}"; done
    echo
    # Each run's time from one milestone to the next, start first.
    printf '%-16s medians, ms to each from the one before:' ""
    for c in "${!milestones[@]}"; do
        printf ' %s %s' "${milestones[c]}" "$(awk -v c=$((c + 2)) '
            $c != "-" && (c == 2 || $(c - 1) != "-") { print $c - (c == 2 ? 0 : $(c - 1)) }' "$tmp/$name.ms" | median)"
    done
    echo
done
# The ratio of the medians, then the median of each round's ratio: the
# programs of a round ran one after the other, under the same load.
ratio() {  # column a b
    local c
    for c in "${!columns[@]}"; do [ "${columns[c]}" = "$1" ] && break; done
    awk -v a="${medians[$2.$1]}" -v b="${medians[$3.$1]}" 'BEGIN {if (a != "" && b > 0) printf "%.3f", a / b; else printf "-"}'
    printf ' (rounds %s)' "$(paste -d' ' "$tmp/$2.ms" "$tmp/$3.ms" | awk -v c=$((c + 1)) -v n=${#columns[@]} '
        $c != "-" && $(c + n) > 0 { printf "%.3f\n", $c / $(c + n) }' | median)"
}
for column in mapped WM_PAINT; do
    echo "$column: ratio brenloc.exe / empty dialog $(ratio $column brenloc.exe empty-dialog)," \
         "brenloc.exe / template dialog $(ratio $column brenloc.exe template-dialog)," \
         "template dialog / empty dialog $(ratio $column template-dialog empty-dialog)"
    [ -z "${3:-}" ] || echo "$column: ratio earlier / template dialog $(ratio $column earlier template-dialog)," \
                             "brenloc.exe / earlier $(ratio $column brenloc.exe earlier)"
done
