#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshot: the calculator under its own Xvfb, a 6 dB
# pad at 10 dBm typed in and designed with real X events, then the window
# captured as the program drew it.
#
#     tools/screenshot.sh [BRENLOC] [OUTPUT.png]
#
# Defaults: build/app/brenloc and docs/screenshot.png; the window's tab order
# comes from the build's compiled resources (or the .res BRENLOC_RES names).
# Installs the Debian packages it needs (xvfb, xdotool, imagemagick) where
# they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./deps.sh
. tools/own-xvfb.sh
. tools/drive-calculator.sh
install_packages xvfb xauth xdotool imagemagick

brenloc=${1:-build/app/brenloc}
output=${2:-docs/screenshot.png}
[ -x "$brenloc" ] || { echo "$brenloc: not built (cmake --build build --target brenloc)" >&2; exit 1; }

begin_x_session
use_template "$(resources_of "$brenloc")"
launch_app "$brenloc"
xdotool windowfocus --sync "$window"
type_into IDC_ATTEN_DB 6
type_into IDC_INPUT_DBM 10
import -window "$window" -depth 8 rgb:"$tmp/before.rgb"
press IDC_ATTEN_TO_RES
# The results are shown once the window has changed and holds still.
changed() { wait_for_still_window "$window" 1 && ! cmp -s "$tmp/still.rgb" "$tmp/before.rgb"; }
wait_for_condition 5 changed || fail "the window did not show the results"

import -window "$window" -strip "$output"
echo "wrote $output"
