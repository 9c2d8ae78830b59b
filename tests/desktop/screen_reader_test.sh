#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The screen reader's view of the calculator, or of another program with
# checks of its own, through AT-SPI on a private session bus and X server
# (screen_reader_names.py, or CHECKS, says what is checked).
#
#     screen_reader_test.sh BRENLOC
#     screen_reader_test.sh PROGRAM CHECKS RES_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/own-xvfb.sh"
. "$here/../../tools/drive-calculator.sh"
begin_x_session || { echo "FAIL (screen reader): no X server" >&2; exit 1; }
# A copy of the program without its help page beside it.
program="$tmp/$(basename "$1")"
cp "$1" "$program"
# Debian's Python, which has the AT-SPI bindings (python3-pyatspi).
timeout 60 dbus-run-session -- /usr/bin/python3 "${2:-$here/screen_reader_names.py}" "$program" \
    "${3:-$(resources_of "$1")}"
