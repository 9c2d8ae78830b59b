#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the screenshots of the drawing tests' dialog in docs/: its client
# area as the Qt layer draws it at scales 1 and 2, and as the window
# system's own graphics interface draws it under Wine at 96 and 192 DPI.
#
#     tools/drawing-screenshots.sh [LINUX_BUILD] [WINDOWS_BUILD]
#
# Defaults: build and build-win32, each with drawing_capture built.
# Installs the Debian packages it needs where they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./deps.sh
. tools/own-xvfb.sh
. tests/windows/wine-prefix.sh
install_packages xvfb xauth imagemagick wine

linux=${1:-build}/tests/framework/drawing_capture
windows=${2:-build-win32}/tests/windows/drawing_capture.exe

begin_x_session
trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT
QT_QPA_PLATFORM=offscreen "$linux" "$tmp/qt-1x.ppm" >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$linux" "$tmp/qt-2x.ppm" >/dev/null 2>&1
make_wine_prefix "$tmp/wine" >/dev/null
for dpi in 96 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w  # read again by the next process's server
    wine "$windows" "$(winepath -w "$tmp/wine-$dpi.ppm")" >/dev/null 2>&1
done
convert "$tmp/qt-1x.ppm" docs/drawing-qt-1x.png
convert "$tmp/qt-2x.ppm" docs/drawing-qt-2x.png
convert "$tmp/wine-96.ppm" docs/drawing-windows-1x.png
convert "$tmp/wine-192.ppm" docs/drawing-windows-2x.png
echo "docs/drawing-{qt,windows}-{1x,2x}.png"
