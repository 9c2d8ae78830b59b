#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshot: the calculator under its own Xvfb, a 6 dB
# pad at 10 dBm typed in and designed with real X events, then the window
# captured as the program drew it.
#
#     tools/screenshot.sh [BRENLOC] [OUTPUT.png]
#
# Defaults: build/app/brenloc and docs/screenshot.png. Installs the Debian
# packages it needs (xvfb, xdotool, imagemagick) where they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./deps.sh
. tools/own-xvfb.sh
install_packages xvfb xauth xdotool imagemagick

brenloc=${1:-build/app/brenloc}
output=${2:-docs/screenshot.png}
[ -x "$brenloc" ] || { echo "$brenloc: not built (cmake --build build --target brenloc)" >&2; exit 1; }

begin_x_session

"$brenloc" &
app_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tavrin V2.0$' | head -n 1)
xdotool windowfocus --sync "$window"

# The focus starts on Exit; Tab walks the controls in template order:
# About, Atten > Res Values, three resistor fields, then the attenuation and
# the input power.
tabs() { xdotool key --delay 10 $(printf 'Tab %.0s' $(seq "$1")); }
tabs 6 && xdotool type 6        # (dB) Attenuation
tabs 1 && xdotool type 10       # (dBm) Input Power
tabs 10 && xdotool key space    # Atten > Res Values
sleep 0.3

import -window "$window" -strip "$output"
echo "wrote $output"
