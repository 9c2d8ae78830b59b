#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The drawing tests' dialog drawn by the Qt layer and by the window system's
# own graphics interface under Wine, at 96 DPI: the same places for its
# owner-drawn controls and the same pixels in them outside the text.
#
#     compare_drawing.sh WINDOWS_CAPTURE LINUX_CAPTURE
set -euo pipefail
windows=$1
linux=$2
[ -x "$linux" ] || { echo "FAIL: no Linux build of the capture at $linux (build the default preset's drawing_capture)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen "$linux" "$tmp/qt.ppm" >"$tmp/report-qt" 2>/dev/null
timeout 60 wine "$windows" "$(winepath -w "$tmp/win.ppm")" 2>/dev/null | tr -d '\r' >"$tmp/report-win"
diff -u --label "Qt layer" --label "window system" "$tmp/report-qt" "$tmp/report-win"
python3 "$(dirname "$0")/../conformance/compare_drawing.py" alike "$tmp/qt.ppm" "$tmp/win.ppm" "$tmp/report-qt"
