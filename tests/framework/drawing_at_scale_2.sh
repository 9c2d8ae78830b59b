#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The drawing tests' dialog at scale 2 shows each pixel it draws at scale 1
# as a sharp square of four, outside the text: no smoothing, no seams.
#
#     drawing_at_scale_2.sh DRAWING_CAPTURE
set -euo pipefail
capture=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen "$capture" "$tmp/one.ppm" >"$tmp/report" 2>/dev/null
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$capture" "$tmp/two.ppm" >"$tmp/report-2" 2>/dev/null
# The dialog's geometry is the same in its own coordinates at both scales.
diff -u --label "scale 1" --label "scale 2" "$tmp/report" "$tmp/report-2"
python3 "$(dirname "$0")/../conformance/compare_drawing.py" doubled "$tmp/one.ppm" "$tmp/two.ppm" "$tmp/report"
