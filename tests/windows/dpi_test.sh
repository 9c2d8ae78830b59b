#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The calculator window's picture at 100, 125, 150 and 200 % (96, 120, 144
# and 192 DPI, the prefix's LogPixels), in a Wine prefix of its own on an X
# server of its own: windows_tests' picture test at each.
#
#     dpi_test.sh WINDOWS_TESTS_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tests=$(realpath "$1")
. "$here/../../tools/own-xvfb.sh"
. "$here/wine-prefix.sh"

begin_x_session
trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT
make_wine_prefix "$tmp/wine"

status=0
for dpi in 96 120 144 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w  # read again by the next process's server
    BRENLOC_EXPECT_DPI=$dpi wine "$tests" --gtest_filter='DialogDecorations.PictureIsDrawnToTheDialogsScale' \
        >"$tmp/$dpi.log" 2>&1 || { echo "FAIL at $dpi DPI:"; grep -v '^[0-9a-f]*:' "$tmp/$dpi.log"; status=1; }
done
[ $status -ne 0 ] || echo PASS
exit $status
