#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a user gets it: built by CPack from a configured
# build, lintian reports no error and no warning, and once installed with
# dpkg the calculator and the designer in /usr/bin show their windows and
# F1 finds each one's installed help page, and brenloc-pad designs a pad;
# the package is removed again at the end.
#
#     package_test.sh BUILD_DIR
# Needs root, or sudo, for dpkg.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../deps.sh"
fail() {
    echo "FAIL (package): $*" >&2
    exit 1
}

out="$build/package"
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack: $(cat "$out/cpack.log")"
debs=("$out"/brenloc_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}
want="brenloc_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$want" ] || fail "the package is $(basename "$deb"), expected $want"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no library dependencies from the binary"
# F1's opener.
[ "$(dpkg-deb -f "$deb" Recommends)" = xdg-utils ] || fail "the package does not recommend xdg-utils"

lintian --fail-on error,warning "$deb" 2> >(grep -v 'root privileges' >&2) || fail "lintian reported the tags above"

if package_installed brenloc; then
    fail "a brenloc package is installed already; remove it before this test"
fi
as_root dpkg -i "$deb" >/dev/null
trap 'as_root dpkg --purge brenloc >/dev/null' EXIT
[ "$(man -w brenloc)" = /usr/share/man/man1/brenloc.1.gz ] || fail "man does not find the manual page"
BRENLOC_RES="$build/res/brenloc_resources/Brenloc.res" \
    bash "$here/../program/blackbox.sh" /usr/bin/brenloc help /usr/share/doc/brenloc/brenloc.html
# The first pair of the structured output, not the table's layout.
/usr/bin/brenloc-pad design 6 --z0 75 --json |
    python3 -c 'import json, sys; sys.exit(json.load(sys.stdin)["pairs"][0]["R1_ohm"] != 56)' ||
    fail "/usr/bin/brenloc-pad does not design a pad"
[ "$(man -w brenloc-pad)" = /usr/share/man/man1/brenloc-pad.1.gz ] || fail "man does not find brenloc-pad's page"
bash "$here/help_page_test.sh" /usr/bin/brenloc-designer "Brenloc Designer" /usr/share/doc/brenloc/brenloc-designer.html
[ "$(man -w brenloc-designer)" = /usr/share/man/man1/brenloc-designer.1.gz ] ||
    fail "man does not find brenloc-designer's page"
for file in /usr/share/applications/brenloc-designer.desktop /usr/share/icons/hicolor/256x256/apps/brenloc-designer.png; do
    [ -f "$file" ] || fail "no $file"
done
as_root dpkg --purge brenloc >/dev/null
trap - EXIT
for program in brenloc brenloc-designer; do
    [ ! -e /usr/bin/$program ] || fail "/usr/bin/$program is left after removing the package"
done
echo "PASS (package)"
