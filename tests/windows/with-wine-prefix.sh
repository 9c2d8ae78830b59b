#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command of the Windows tests in a Wine prefix that is never
# ~/.wine: the one the caller set in WINEPREFIX (tests/windows/run.sh's
# session), else the build's own in DIR, made there on first use. Listing
# the tests (ctest -N) runs the test programs through this too.
#
#     with-wine-prefix.sh DIR COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$1
shift
if [ -z "${WINEPREFIX:-}" ]; then
    . "$here/wine-prefix.sh"
    mkdir -p "$(dirname "$dir")"
    # Tests run in parallel: the first makes the prefix, the others wait.
    exec 9>"$dir.lock"
    flock 9
    if [ -f "$dir/.made" ]; then
        use_wine_prefix "$dir"
    else
        rm -rf "$dir"
        make_wine_prefix "$dir" >/dev/null
        touch "$dir/.made"
    fi
    exec 9>&-
fi
exec "$@"
