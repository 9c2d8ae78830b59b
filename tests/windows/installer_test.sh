#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer as a Windows user meets it, in a Wine prefix of its own:
# a silent install for all users and one for the current user alone; each
# time the installed program starts, F1 opens the help page installed
# beside it, brenloc-pad answers, and the uninstaller, run as Add/Remove
# Programs runs it, leaves no file, shortcut or uninstall entry behind.
# The zip holds the same programs, help page and licence.
#
#     installer_test.sh SETUP_EXE ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
zip=$(realpath "$2")
. "$here/../../tools/own-xvfb.sh"
. "$here/wine-prefix.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

shipped="brenloc.exe brenloc-pad.exe brenloc.html LICENSE.txt"
unzip -Z1 "$zip" | sed 's|^[^/]*/||' | sort | grep -v '^$' >"${TMPDIR:-/tmp}/zip.$$" || true
want=$(tr ' ' '\n' <<<"$shipped" | sort)
[ "$(cat "${TMPDIR:-/tmp}/zip.$$")" = "$want" ] || fail "the zip holds $(tr '\n' ' ' <"${TMPDIR:-/tmp}/zip.$$")"
rm -f "${TMPDIR:-/tmp}/zip.$$"

begin_x_session
trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT
make_wine_prefix "$tmp/wine"

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenloc'
reg_value() {  # root name: the value's data, empty when there is none
    wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

for mode in AllUsers:HKLM CurrentUser:HKCU; do
    root=${mode#*:}
    mode=${mode%:*}
    DISPLAY= wine "$setup" /S "/$mode" || fail "$mode: the installer failed"
    wineserver -w
    location=$(reg_value "$root" InstallLocation)
    [ -n "$location" ] || fail "$mode: no uninstall entry in $root"
    folder=$(winepath -u "$location" 2>/dev/null)
    for file in $shipped Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$mode: $file not installed in $location"
    done
    if [ "$mode" = AllUsers ]; then
        [ "$location" = 'C:\Program Files\Brenloc' ] || fail "installed for all users in $location"
    else
        [[ $location != 'C:\Program Files'* ]] || fail "installed for the current user in $location"
    fi
    shortcut=$(find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Brenloc.lnk')
    [ -n "$shortcut" ] || fail "$mode: no Start-menu shortcut"

    # The window, F1 and Escape, as the black-box scenario drives them.
    bash "$here/../program/blackbox.sh" "$folder/brenloc.exe" help "$folder/brenloc.html" >/dev/null ||
        fail "$mode: the installed program or its help page"
    # A second download of the program, saved beside the first under the
    # name a browser gives it, finds the same page.
    cp "$folder/brenloc.exe" "$folder/brenloc (1).exe"
    bash "$here/../program/blackbox.sh" "$folder/brenloc (1).exe" help "$folder/brenloc.html" >/dev/null ||
        fail "$mode: a renamed copy of the program does not find its help page"
    rm "$folder/brenloc (1).exe"
    out=$(wine "$folder/brenloc-pad.exe" analyse 39 150 2>/dev/null | tr -d '\r')
    grep -q 'dB' <<<"$out" || fail "$mode: brenloc-pad answers '$out'"

    # As Add/Remove Programs does: the quiet uninstall command as written.
    uninstall=$(reg_value "$root" QuietUninstallString)
    [ -n "$uninstall" ] || fail "$mode: no uninstall command"
    # "C:\...\Uninstall.exe" /Mode /S: the program in quotes, then its options.
    program=${uninstall#\"}
    program=${program%%\"*}
    read -ra options <<<"${uninstall##*\"}"
    DISPLAY= wine "$program" "${options[@]}" || fail "$mode: the uninstaller failed"
    wineserver -w
    [ ! -e "$folder" ] || fail "$mode: left behind: $(ls -A "$folder")"
    [ -z "$(reg_value "$root" DisplayName)" ] || fail "$mode: the uninstall entry stays"
    [ ! -e "$shortcut" ] || fail "$mode: the Start-menu shortcut stays"
done
[ -z "$(ls -A "$WINEPREFIX/drive_c/Program Files" | grep -i brenloc)" ] || fail "something is left in Program Files"
echo PASS
