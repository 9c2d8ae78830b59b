#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shipped programs in a folder named in Greek and Chinese, as a user
# name in C:\Users gives one: brenloc-pad.exe, run from there, writes its
# Touchstone file there and names a file it cannot write as typed, and F1
# in brenloc.exe opens the help page beside it. In the caller's Wine prefix.
#
#     unicode_folder_test.sh BRENLOC_EXE BRENLOC_PAD_EXE HELP_PAGE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

folder='C:\Ω 測試'
unix_folder=$(winepath -u "$folder" 2>/dev/null)
rm -rf "$unix_folder"
mkdir -p "$unix_folder"
trap 'rm -rf "$unix_folder"' EXIT
cp "$1" "$2" "$3" "$unix_folder/"

cd "$unix_folder"
wine brenloc-pad.exe design 10 --touchstone "$folder\\pad.s2p" --sweep 1M 1G 11 >/dev/null ||
    fail "brenloc-pad could not write $folder\\pad.s2p"
grep -q '^# Hz S RI R 50' pad.s2p || fail "$folder\\pad.s2p is no Touchstone file"
# A folder that does not exist: the one line names the file with both
# folders' names whole, in UTF-8 on a pipe.
status=0
message=$(wine brenloc-pad.exe design 10 --touchstone "$folder\\缺少 Φάκελος\\pad.s2p" 2>&1 >/dev/null |
    tr -d '\r') || status=$?
[ "$status" -eq 1 ] || fail "an unwritable file gave status $status"
[[ $message == *"Ω 測試"*"缺少 Φάκελος"*"pad.s2p"* ]] || fail "an unwritable file gave '$message'"
cd - >/dev/null

bash "$here/../program/blackbox.sh" "$unix_folder/$(basename "$1")" help "$(winepath -u "$folder\\brenloc.html" 2>/dev/null)" ||
    fail "F1 from $folder"
echo PASS
