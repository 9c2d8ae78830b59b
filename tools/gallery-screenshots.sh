#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the framework gallery's screenshots in docs/: framework-gallery on
# the Qt layer and on the dialog manager under Wine, each at 1x (96 DPI) and
# 2x (a scale factor of 2; 192 DPI), under an X server of its own, each
# window captured once it is painted and holds still.
#
#     tools/gallery-screenshots.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR]
#
# Defaults: build and build-win32, both built (their framework-gallery).
set -euo pipefail
cd "$(dirname "$0")/.."
. ./deps.sh
. tools/own-xvfb.sh
. tools/drive-calculator.sh
. tests/windows/wine-prefix.sh
install_packages xvfb xauth xdotool imagemagick

linux=${1:-build}/tests/gallery/framework-gallery
windows=${2:-build-win32}/tests/windows/gallery/framework-gallery.exe
for program in "$linux" "$windows"; do
    [ -x "$program" ] || { echo "$program: not built (target framework-gallery)" >&2; exit 1; }
done
caption=$(python3 tools/dialog_template.py "$(dirname "$linux")/gallery_resources/Gallery.res" 200 caption)

begin_x_session
trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT

shoot() {  # output program-and-environment...
    local output=$1
    shift
    env "$@" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$caption" 30) || fail "no window \"$caption\": $(cat "$tmp/app.log")"
    wait_for_painted_window "$window" || fail "the window \"$caption\" never held still"
    import -window "$window" -strip "$output"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    echo "wrote $output"
}

shoot docs/gallery-qt.png QT_QPA_PLATFORM=xcb "$linux"
shoot docs/gallery-qt-2x.png QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$linux"

make_wine_prefix "$tmp/wine"
shoot docs/gallery-windows.png wine "$windows"
wineserver -k
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
wineserver -w
shoot docs/gallery-windows-2x.png wine "$windows"
