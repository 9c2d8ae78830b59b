#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of brenloc.exe under Wine against a baseline (an empty dialog
# from a template in memory): the time from starting the program to its
# window being mapped, read from outside by polling the X server. The
# prefix's Wine server and services are already running, as for any start
# after the first. One unmeasured start of each, then ROUNDS of each in
# turn; prints every time and the medians.
#
#     bench/windows/startup.sh [BUILD_DIR [ROUNDS]]      (default build-win32, 21)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win32}
rounds=${2:-21}
. tools/own-xvfb.sh
. tests/windows/wine-prefix.sh

begin_wine_session

# Milliseconds from start to a visible window with that caption; then
# Escape ends the program.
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

brenloc=$build/app/brenloc.exe
baseline=$build/bench/windows/startup_baseline.exe
time_start "$brenloc" 'Tavrin V2.0' >/dev/null
time_start "$baseline" 'Startup baseline' >/dev/null
: >"$tmp/brenloc.ms"
: >"$tmp/baseline.ms"
for _ in $(seq "$rounds"); do
    time_start "$brenloc" 'Tavrin V2.0' >>"$tmp/brenloc.ms"
    time_start "$baseline" 'Startup baseline' >>"$tmp/baseline.ms"
done
echo "brenloc.exe ms: $(tr '\n' ' ' <"$tmp/brenloc.ms")"
echo "baseline ms:    $(tr '\n' ' ' <"$tmp/baseline.ms")"
echo "median brenloc.exe $(median <"$tmp/brenloc.ms") ms, baseline $(median <"$tmp/baseline.ms") ms"
