#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window program (brenloc.exe, brenloc-designer.exe) is one self-contained
# 32-bit GUI program: a PE32 image for the Windows GUI subsystem that
# imports only DLLs every Windows system has (no C++ runtime, libgcc or
# thread library beside it).
#
#     check_executable.sh OBJDUMP EXE
set -euo pipefail
objdump=$1
exe=$2
headers=$("$objdump" -p "$exe")

grep -qE '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)' <<<"$headers" || { echo "FAIL: not a PE32 image" >&2; exit 1; }
grep -qE '^Subsystem[[:space:]]+00000002' <<<"$headers" || { echo "FAIL: not a GUI program" >&2; exit 1; }

system_dlls=' kernel32.dll user32.dll gdi32.dll shell32.dll msvcrt.dll advapi32.dll comctl32.dll comdlg32.dll '
status=0
while read -r dll; do
    [[ $system_dlls == *" ${dll,,} "* ]] || { echo "FAIL: imports $dll" >&2; status=1; }
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
exit $status
