#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# F1 in a program's window hands its help page to the desktop's opener, for
# a program that has no scenario of its own in tests/program/blackbox.sh: a
# stand-in opener records what it was given. Escape then ends the program
# with status 0. A Windows build (PROGRAM.exe) runs under Wine, whose
# browser hands the page on to the same opener.
#
#     help_page_test.sh PROGRAM CAPTION PAGE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/own-xvfb.sh"
. "$here/../../tools/drive-calculator.sh"
program=$1
caption=$2
want="file://$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
launcher=()
[[ $program != *.exe ]] || launcher=(wine)

begin_x_session || fail "no X server"
mkdir "$tmp/bin"
printf '#!/bin/sh\nprintf "%%s" "$1" >"%s/opened"\n' "$tmp" >"$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
unset BROWSER
[ ${#launcher[@]} -eq 0 ] || wineserver -w
launch_app "$program" "${launcher[@]}"
xdotool windowfocus --sync "$window" key F1
wait_for_condition 10 test -s "$tmp/opened" || fail "F1 opened nothing: $(cat "$tmp/app.log")"
# The opener gets a URL, so a space in the path arrives as %20.
opened=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1]))' "$(cat "$tmp/opened")")
[ "$opened" = "$want" ] || fail "F1 opened '$opened', expected '$want'"
xdotool windowfocus --sync "$window" key Escape
expect_exit_0
echo "PASS (help page of $(basename "$program"))"
