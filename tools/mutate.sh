#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Hand-made faults in the sources, to see whether the tests notice them:
# each mutation is applied alone to a scratch copy of the tree, which is
# rebuilt and tested with the tests that need no display; a test that fails
# kills the mutation, and one that every test passes survives.
#
#     tools/mutate.sh [LIST...]      (default: every tools/mutations/*.txt)
#
# A list holds one mutation a line, in three fields separated by tabs:
#
#     FILE<TAB>SED-EXPRESSION<TAB>what the fault is
#
# FILE is relative to the repository's root; the expression, given to
# `sed -e`, must change the file in exactly one place (one run of adjacent
# lines). Blank lines and lines starting with # are skipped.
#
# The copy is configured and built once; each mutation then costs an
# incremental rebuild and one test run, which stops at the first failure.
# MUTATE_JOBS (4) sets the build's and the tests' parallelism, MUTATE_SKIP
# the test labels left out (x11|wine|fuzz). The scratch copy is removed at
# the end.
#
# Prints one line per mutation and a summary. Exit status: 0 when every
# mutation was killed, 1 when any survived, 2 when a list is wrong (a
# missing file, a mutation that changes nothing or more than one place, or
# one that does not build) or the tree itself does not build or pass.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${MUTATE_JOBS:-4}
skip=${MUTATE_SKIP:-x11|wine|fuzz}

lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=("$root"/tools/mutations/*.txt)
for list in "${lists[@]}"; do
    [ -f "$list" ] || { echo "mutate: no list $list" >&2; exit 2; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
src=$scratch/src
build=$src/build

# The tree as it is now, committed or not, without what git ignores.
mkdir "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -xf - -C "$src" || { echo "mutate: cannot copy the tree" >&2; exit 2; }

build_copy() {
    cmake --build "$build" -j "$jobs" >"$scratch/build.log" 2>&1
}

# Runs the tests; on failure leaves the failed tests' names in $failed.
failed=""
test_copy() {
    rm -f "$build/Testing/Temporary/LastTestsFailed.log"
    ctest --test-dir "$build" -LE "$skip" -j "$jobs" --stop-on-failure --timeout 120 \
        >"$scratch/test.log" 2>&1 && return 0
    # Names as "N:name", a parameterised test's with "  # GetParam() = ..." after it.
    failed=$(sed 's/^[0-9]*://; s/  #.*//' "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null |
        paste -sd ' ')
    return 1
}

echo "building a scratch copy in $scratch"
(cd "$src" && cmake --preset default >"$scratch/configure.log" 2>&1) \
    || { cat "$scratch/configure.log" >&2; echo "mutate: the copy does not configure" >&2; exit 2; }
build_copy || { tail -n 30 "$scratch/build.log" >&2; echo "mutate: the copy does not build" >&2; exit 2; }
test_copy || { echo "mutate: the unmutated copy fails: $failed" >&2; exit 2; }

killed=0
survived=0
broken=0
survivors=()
for list in "${lists[@]}"; do
    number=0
    # The list on descriptor 3, so that no build or test reads it.
    while IFS= read -r line <&3 || [ -n "$line" ]; do
        number=$((number + 1))
        [[ -z "$line" || "$line" == \#* ]] && continue
        IFS=$'\t' read -r file expression what <<<"$line"
        where="$(basename "$list"):$number"
        if [ -z "${what:-}" ]; then
            echo "broken    $where: not three tab-separated fields"
            broken=$((broken + 1))
            continue
        fi
        target=$src/$file
        if [ ! -f "$target" ]; then
            echo "broken    $where: no file $file"
            broken=$((broken + 1))
            continue
        fi
        cp "$target" "$scratch/original"
        if ! sed -i -e "$expression" "$target" 2>"$scratch/sed.log"; then
            echo "broken    $where: sed: $(head -n 1 "$scratch/sed.log")"
            broken=$((broken + 1))
        else
            places=$(diff -U0 "$scratch/original" "$target" | grep -c '^@@')
            if [ "$places" -ne 1 ]; then
                echo "broken    $where: changes $file in $places places, not one ($what)"
                broken=$((broken + 1))
            elif ! build_copy; then
                echo "broken    $where: does not build ($what): $(grep -m 1 'error' "$scratch/build.log")"
                broken=$((broken + 1))
            elif test_copy; then
                echo "survived  $file: $what"
                survived=$((survived + 1))
                survivors+=("$file: $what")
            else
                echo "killed    $file: $what  [$failed]"
                killed=$((killed + 1))
            fi
        fi
        # A new time stamp, so that the next build compiles the original again.
        cp "$scratch/original" "$target"
    done 3<"$list"
done

echo "$((killed + survived + broken)) mutations: $killed killed, $survived survived, $broken broken"
for survivor in "${survivors[@]}"; do
    echo "  survived: $survivor"
done
[ "$broken" -gt 0 ] && exit 2
[ "$survived" -gt 0 ] && exit 1
exit 0
