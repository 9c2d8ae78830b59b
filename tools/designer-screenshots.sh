#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the designer's screenshots in docs/: brenloc-designer on the Qt
# layer at 1x and 2x (a scale factor of 2), under an X server of its own,
# once with its schematic and once with its response plot, each window
# captured once it is painted and holds still.
#
#     tools/designer-screenshots.sh [LINUX_BUILD_DIR]
#
# Default: build, with brenloc-designer built.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./deps.sh
. tools/own-xvfb.sh
. tools/drive-calculator.sh
install_packages xvfb xauth xdotool imagemagick

# Room for the window at twice its size.
screen_width=1600
screen_height=1400
designer=${1:-build}/designer/brenloc-designer
[ -x "$designer" ] || { echo "$designer: not built (target brenloc-designer)" >&2; exit 1; }
caption=$(python3 tools/dialog_template.py "$(dirname "$designer")/designer_resources/Designer.res" 300 caption)

begin_x_session
trap 'end_x_session' EXIT

shoot() {  # scale schematic-output response-output
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 "$designer" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$caption" 30) || fail "no window \"$caption\": $(cat "$tmp/app.log")"
    wait_for_painted_window "$window" || fail "the window \"$caption\" never held still"
    import -window "$window" -strip "$2"
    echo "wrote $2"
    import -window "$window" -depth 8 rgb:"$tmp/before.rgb"
    xdotool windowfocus --sync "$window" key ctrl+Tab
    changed() { wait_for_still_window "$window" 1 && ! cmp -s "$tmp/still.rgb" "$tmp/before.rgb"; }
    wait_for_condition 5 changed || fail "the window did not turn to its response"
    import -window "$window" -strip "$3"
    echo "wrote $3"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

shoot 1 docs/designer-qt-schematic.png docs/designer-qt-response.png
shoot 2 docs/designer-qt-schematic-2x.png docs/designer-qt-response-2x.png
