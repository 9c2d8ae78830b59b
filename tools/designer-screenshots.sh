#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the designer's screenshots in docs/: brenloc-designer on the Qt
# layer and on the dialog manager under Wine, each at 1x (96 DPI) and 2x (a
# scale factor of 2; 192 DPI), under an X server of its own, once with its
# schematic and once with its response plot (Ctrl+Tab), each window
# captured once it is painted and holds still.
#
#     tools/designer-screenshots.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR]
#
# Defaults: build and build-win32, both with brenloc-designer built.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./deps.sh
. tools/own-xvfb.sh
. tools/drive-calculator.sh
. tests/windows/wine-prefix.sh
install_packages xvfb xauth xdotool imagemagick

# Room for the window at twice its size.
screen_width=1600
screen_height=1400
linux=${1:-build}/designer/brenloc-designer
windows=${2:-build-win32}/designer/brenloc-designer.exe
for program in "$linux" "$windows"; do
    [ -x "$program" ] || { echo "$program: not built (target brenloc-designer)" >&2; exit 1; }
done
caption=$(python3 tools/dialog_template.py "$(dirname "$linux")/designer_resources/Designer.res" 300 caption)

begin_x_session
trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT

shoot() {  # schematic-output response-output program-and-environment...
    local schematic=$1 response=$2
    shift 2
    env "$@" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$caption" 60) || fail "no window \"$caption\": $(cat "$tmp/app.log")"
    wait_for_painted_window "$window" || fail "the window \"$caption\" never held still"
    import -window "$window" -strip "$schematic"
    echo "wrote $schematic"
    import -window "$window" -depth 8 rgb:"$tmp/before.rgb"
    xdotool windowfocus --sync "$window" key ctrl+Tab
    changed() { wait_for_still_window "$window" 1 && ! cmp -s "$tmp/still.rgb" "$tmp/before.rgb"; }
    wait_for_condition 5 changed || fail "the window did not turn to its response"
    import -window "$window" -strip "$response"
    echo "wrote $response"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

shoot docs/designer-qt-schematic.png docs/designer-qt-response.png QT_QPA_PLATFORM=xcb "$linux"
shoot docs/designer-qt-schematic-2x.png docs/designer-qt-response-2x.png QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$linux"

make_wine_prefix "$tmp/wine"
shoot docs/designer-windows-schematic.png docs/designer-windows-response.png wine "$windows"
wineserver -k
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
wineserver -w
shoot docs/designer-windows-schematic-2x.png docs/designer-windows-response-2x.png wine "$windows"
