#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a desktop reads of the installed program: the software-centre
# description and the menu entry pass their validators with no remark, the
# icon theme has every size at its size (the 32-pixel one the resource
# icon's own image), and the manual page renders without a warning.
#
#     desktop_files_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$tmp/root/usr"

# appstreamcli passes a file with pedantic remarks, so any remark fails here.
for check in "validate $usr/share/metainfo/org.brenloc.brenloc.metainfo.xml" "validate-tree $tmp/root"; do
    read -r -a command <<<"$check"
    output=$(appstreamcli "${command[@]}" --pedantic --no-net 2>&1) || fail "appstreamcli $check: $output"
    ! grep -Eq '^[EWIP]: ' <<<"$output" || fail "appstreamcli $check: $output"
done
output=$(desktop-file-validate "$usr/share/applications/brenloc.desktop" 2>&1) \
    && [ -z "$output" ] || fail "desktop-file-validate: $output"

icons="$usr/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$icons/${size}x$size/apps/brenloc.png")" = "${size}x$size" ] \
        || fail "the ${size}x$size icon has another size"
done
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
    "$icons/scalable/apps/brenloc.svg" || fail "the scalable icon is no XML"
# The theme's 32-pixel icon shows what the window's icon shows, pixel for pixel.
differing=$(compare -metric AE "$icons/32x32/apps/brenloc.png" "$build/app/brenloc.png" null: 2>&1) || true
[ "$differing" = "0" ] || fail "the 32x32 theme icon differs from the resource icon in $differing pixels"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/brenloc.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man: $warnings"
LC_ALL=C.UTF-8 man -l "$usr/share/man/man1/brenloc.1.gz" 2>/dev/null | grep -q '^FILES' \
    || fail "the manual page has no FILES section"
echo "PASS (desktop files)"
