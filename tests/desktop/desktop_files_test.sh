#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a desktop reads of the installed programs, the calculator and the
# designer: each one's software-centre description and menu entry pass
# their validators with no remark, the icon theme has every size at its
# size (the 32-pixel one the resource icon's own image), and the manual page
# renders without a warning.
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
appstream() {  # arguments...
    local output
    output=$(appstreamcli "$@" --pedantic --no-net 2>&1) || fail "appstreamcli $*: $output"
    ! grep -Eq '^[EWIP]: ' <<<"$output" || fail "appstreamcli $*: $output"
}
appstream validate-tree "$tmp/root"

icons="$usr/share/icons/hicolor"
# program, its software-centre id, its resource icon's 32-pixel image
while read -r program id resource_png <&3; do
    appstream validate "$usr/share/metainfo/$id.metainfo.xml"
    output=$(desktop-file-validate "$usr/share/applications/$program.desktop" 2>&1) \
        && [ -z "$output" ] || fail "desktop-file-validate $program: $output"
    grep -qx "Icon=$program" "$usr/share/applications/$program.desktop" || fail "$program's menu entry names another icon"

    for size in 16 22 24 32 48 64 128 256; do
        [ "$(identify -format '%wx%h' "$icons/${size}x$size/apps/$program.png")" = "${size}x$size" ] \
            || fail "$program's ${size}x$size icon has another size"
    done
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
        "$icons/scalable/apps/$program.svg" || fail "$program's scalable icon is no XML"
    # The theme's 32-pixel icon shows what the window's icon shows, pixel for pixel.
    differing=$(compare -metric AE "$icons/32x32/apps/$program.png" "$build/$resource_png" null: 2>&1) || true
    [ "$differing" = "0" ] || fail "$program's 32x32 theme icon differs from the resource icon in $differing pixels"

    page="$usr/share/man/man1/$program.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $program: $warnings"
    LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | grep -q '^FILES' || fail "$program's manual page has no FILES section"
done 3<<'PROGRAMS'
brenloc org.brenloc.brenloc app/brenloc.png
brenloc-designer org.brenloc.brenloc_designer designer/brenloc-designer.png
PROGRAMS
# Two programs, two icons: a menu tells them apart.
! cmp -s "$icons/32x32/apps/brenloc.png" "$icons/32x32/apps/brenloc-designer.png" ||
    fail "the calculator and the designer have the same icon"
echo "PASS (desktop files)"
