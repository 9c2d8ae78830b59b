#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the shipped brenloc.exe under Wine against two baselines: an
# empty dialog from a template in memory, and the calculator's own window
# template under a bare dialog procedure (what the dialog manager costs for
# its 36 controls). The time from starting the program to its window being
# mapped, read from outside by polling the X server. The prefix's Wine
# server and services are already running, as for any start after the
# first. One unmeasured start of each, then ROUNDS of each in turn; prints
# every time, the medians and their ratios.
#
#     bench/windows/startup.sh [BUILD_DIR [ROUNDS]]      (default build-win32, 21)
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

# Milliseconds from start to a visible window with that caption; then
# Escape ends the program (the template baseline ends by itself).
time_start() {  # exe caption
    local start end
    start=$(date +%s%N)
    wine "$1" >/dev/null 2>&1 &
    local pid=$!
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        sleep 0.005
    done
    end=$(date +%s%N)
    xdotool key Escape
    wait "$pid"
    echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

programs=("$build/release/brenloc.exe|$caption"
          "$build/bench/windows/startup_baseline.exe|Startup baseline"
          "$build/bench/windows/startup_template.exe|$caption")
names=(brenloc.exe empty-dialog template-dialog)
for program in "${programs[@]}"; do
    time_start "${program%|*}" "${program#*|}" >/dev/null
done
for name in "${names[@]}"; do : >"$tmp/$name.ms"; done
for _ in $(seq "$rounds"); do
    for i in "${!programs[@]}"; do
        time_start "${programs[i]%|*}" "${programs[i]#*|}" >>"$tmp/${names[i]}.ms"
    done
done
declare -A medians
for name in "${names[@]}"; do
    medians[$name]=$(median <"$tmp/$name.ms")
    printf '%-16s %s ms: %s\n' "$name" "${medians[$name]}" "$(tr '\n' ' ' <"$tmp/$name.ms")"
done
echo "ratio brenloc.exe / empty dialog: $(awk "BEGIN {printf \"%.3f\", ${medians[brenloc.exe]} / ${medians[empty-dialog]}}")"
echo "ratio brenloc.exe / template dialog: $(awk "BEGIN {printf \"%.3f\", ${medians[brenloc.exe]} / ${medians[template-dialog]}}")"
echo "ratio template dialog / empty dialog: $(awk "BEGIN {printf \"%.3f\", ${medians[template-dialog]} / ${medians[empty-dialog]}}")"
