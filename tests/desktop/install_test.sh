#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed programs find their help pages from wherever they lie:
# installed to a prefix of one's own, and staged below DESTDIR for another
# prefix.
#
#     install_test.sh BUILD_DIR
set -euo pipefail
build=$1
blackbox="$(dirname "$0")/../program/blackbox.sh"
help_page="$(dirname "$0")/help_page_test.sh"
# The installed program has no build tree beside it to give its captions.
export BRENLOC_RES="$build/res/brenloc_resources/Brenloc.res"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tmp=$(cd "$tmp" && pwd -P)

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
bash "$blackbox" "$tmp/prefix/bin/brenloc" help "$tmp/prefix/share/doc/brenloc/brenloc.html"
bash "$help_page" "$tmp/prefix/bin/brenloc-designer" "Brenloc Designer" \
    "$tmp/prefix/share/doc/brenloc/brenloc-designer.html"

DESTDIR="$tmp/stage" cmake --install "$build" --prefix /opt/brenloc >/dev/null
staged="$tmp/stage/opt/brenloc"
bash "$blackbox" "$staged/bin/brenloc" help "$staged/share/doc/brenloc/brenloc.html"
bash "$help_page" "$staged/bin/brenloc-designer" "Brenloc Designer" "$staged/share/doc/brenloc/brenloc-designer.html"
echo "PASS (install)"
