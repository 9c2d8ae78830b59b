#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# brenloc-pad's bash completion offers the commands first, then the options,
# and the series after --series; after --topology every topology the
# program knows, no more and no fewer.
#
#     completion_test.sh COMPLETION_FILE PROGRAM
set -euo pipefail
. "$1"
program=$2
fail=0
complete_line() {  # the words typed, the last one being completed
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _brenloc_pad
    echo "${COMPREPLY[*]}"
}
expect() {
    local want=$1
    shift
    local got
    got=$(complete_line "$@")
    [ "$got" = "$want" ] || { echo "FAIL: '$*' completes to '$got', expected '$want'" >&2; fail=1; }
}
expect "design analyse table steps" brenloc-pad ""
expect "table" brenloc-pad t
expect "--series --search-budget --seed" brenloc-pad design 6 --se
expect "E12 E192" brenloc-pad design 6 --series E1
expect "" brenloc-pad design 6 --z0 ""
expect "--combine --count --csv" brenloc-pad design 6 --c
expect "" brenloc-pad design 6 --count ""
expect "reflection-low reflection-high" brenloc-pad design 6 --topology re
expect "--z0 --zin --zout" brenloc-pad design 6 --z
expect "" brenloc-pad design 6 --ways ""
expect "steps" brenloc-pad st
expect "--summary" brenloc-pad steps 1 2 --su
expect "--combine --count --criterion --csv" brenloc-pad steps 1 2 --c
expect "match" brenloc-pad steps 1 2 --criterion m
expect "pi" brenloc-pad steps 1 2 --topology p
expect "normal" brenloc-pad design 6 --monte-carlo 9 --distribution n
expect "0805" brenloc-pad design 6 --touchstone x.s2p --parasitic 08
expect "2" brenloc-pad design 6 --touchstone x.s2p --touchstone-version 2
expect "worst-case" brenloc-pad design 6 --rank-by w
expect "--topology --tolerance --touchstone --touchstone-version" brenloc-pad design 6 --to
# The program's topologies as its help lists them, from "--topology NAME" to
# the next option, in its order.
topologies=$("$program" --help | sed -n '/^  --topology NAME/,/^  --z0/p' | sed '$d' |
    sed 's/^  --topology NAME//' | tr -d '\n' | sed 's/ (default)//; s/, */ /g; s/^ *//; s/ *$//')
[ -n "$topologies" ] || { echo "FAIL: no topologies in $program --help" >&2; fail=1; }
expect "$topologies" brenloc-pad design 6 --topology ""
exit $fail
