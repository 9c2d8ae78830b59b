#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each executable starts on Windows XP SP3: its header asks for no system
# newer than XP (5.1; XP refuses images that do), and every function it
# imports is one XP exports (xp-sp3-exports.txt: DLL and function, one a
# line). Prints each import the list lacks, with its DLL.
#
#     check_starts_on_xp.sh OBJDUMP EXPORTS EXE...
set -euo pipefail
objdump=$1
exports=$2
shift 2

known=$(grep -v '^#' "$exports" | sort -u)
status=0
for exe in "$@"; do
    headers=$("$objdump" -p "$exe")
    # "Major<kind>Version N" and "Minor<kind>Version M" read N.M.
    for kind in OSystem Subsystem; do
        major=$(sed -n "s/^Major${kind}Version[[:space:]]*//p" <<<"$headers")
        minor=$(sed -n "s/^Minor${kind}Version[[:space:]]*//p" <<<"$headers")
        (( major < 5 || (major == 5 && minor <= 1) )) ||
            { echo "FAIL: $(basename "$exe") asks for $kind version $major.$minor, newer than XP's 5.1" >&2; status=1; }
    done
    # objdump -p lists each DLL, then its imports as "hint name" lines.
    imports=$(awk '
        /^[[:space:]]*DLL Name:/ { dll = tolower($3); next }
        dll != "" && /^[[:space:]]*$/ { next }
        dll != "" && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ && NF == 3 { print dll, $3 }' <<<"$headers" | sort -u)
    [[ -n $imports ]] || { echo "FAIL: no imports read from $exe" >&2; status=1; continue; }
    while read -r dll function; do
        echo "FAIL: $(basename "$exe") imports $function from $dll, not in $(basename "$exports")" >&2
        status=1
    done < <(comm -23 <(echo "$imports") <(echo "$known"))
done
exit $status
