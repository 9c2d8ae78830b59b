#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ui/ sees the framework's public headers and nothing behind them: each probe
# is compiled with ui/'s include paths and must fail for want of the header
# it names, while the control probe, which includes Framework.h the same way,
# must compile (so a broken set-up cannot pass for a sealed boundary).
# Usage: ui_include_boundary.sh <build dir> <control target> <target>=<header>...
set -u
build=$1
control=$2
shift 2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

cmake --build "$build" --target "$control" >"$log" 2>&1 || {
    echo "FAIL: the control probe does not compile:"
    cat "$log"
    exit 1
}
status=0
for probe in "$@"; do
    target=${probe%%=*}
    header=${probe#*=}
    if cmake --build "$build" --target "$target" >"$log" 2>&1; then
        echo "FAIL: ui/ can include $header"
        status=1
    elif ! grep -qF "$header: No such file or directory" "$log"; then
        echo "FAIL: the probe for $header failed for another reason:"
        cat "$log"
        status=1
    fi
done
exit $status
