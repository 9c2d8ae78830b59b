#!/usr/bin/env bash
# The Qt layer against the real dialog manager: the client size and every
# control's rectangle of the calculator window (102) and the About box (100)
# must be the same, pixel for pixel. Needs a Wine prefix set up as the
# Windows test run sets it up (the dialog font installed).
#
#     compare.sh LINUX_CONTROL_RECTS WINDOWS_CONTROL_RECTS_EXE
set -euo pipefail
linux=$1
windows=$2
if ! diff -u --label "Qt layer" --label "dialog manager" \
        <("$linux" 102 100) <(wine "$windows" 102 100 2>/dev/null | tr -d '\r'); then
    echo "FAIL: the Qt layer lays the dialogs out differently from the dialog manager" >&2
    exit 1
fi
echo "PASS: control rectangles of templates 102 and 100"
