#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer as a Windows user meets it, in a Wine prefix of its own:
# a silent install for all users into a folder given with /D=, then one
# for the current user alone, which leaves a single installation and
# uninstall entry behind it. Each time the installed calculator and
# designer start, F1 opens the help page installed beside each, brenloc-pad
# answers, and the uninstall entry says how large the installation is and
# where to read about it; the Start menu has a shortcut to each window. An
# install while an installed window program runs changes nothing and
# fails. The uninstaller, run as Add/Remove Programs runs it, leaves no
# file, shortcut or uninstall entry behind. The zip holds the same
# programs, help pages and licence.
#
#     installer_test.sh SETUP_EXE ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
zip=$(realpath "$2")
. "$here/../../tools/own-xvfb.sh"
. "$here/../../tools/drive-calculator.sh"
. "$here/wine-prefix.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

shipped="brenloc.exe brenloc-designer.exe brenloc-pad.exe brenloc.html brenloc-designer.html LICENSE.txt"
unzip -Z1 "$zip" | sed 's|^[^/]*/||' | sort | grep -v '^$' >"${TMPDIR:-/tmp}/zip.$$" || true
want=$(tr ' ' '\n' <<<"$shipped" | sort)
[ "$(cat "${TMPDIR:-/tmp}/zip.$$")" = "$want" ] || fail "the zip holds $(tr '\n' ' ' <"${TMPDIR:-/tmp}/zip.$$")"
rm -f "${TMPDIR:-/tmp}/zip.$$"

begin_x_session
trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT
make_wine_prefix "$tmp/wine"
# Wine links the user's desktop to the home folder: a folder of the
# prefix's own keeps the desktop shortcut there.
find "$WINEPREFIX/drive_c/users" -maxdepth 2 -name Desktop -type l | while read -r desktop; do
    rm "$desktop"
    mkdir "$desktop"
done

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenloc'
reg_value() {  # root name: the value's data, empty when there is none
    wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
other_root() { [ "$1" = HKLM ] && echo HKCU || echo HKLM; }
shortcuts() {  # name: every shortcut of that name, in any user's folders
    find "$WINEPREFIX/drive_c" -name "$1.lnk" | sort
}

# The setup program silently, its options on its command line as typed:
# /D= takes the rest of the line, spaces and all, without quotes.
run_setup() {  # option...
    (cd "$(dirname "$setup")" && DISPLAY= wine cmd /c "$(basename "$setup") /S $*")
}

# Installs silently with the options given; checks the installation and
# its entry in root, and that it is the only one. Sets folder.
install() {  # root expected-folder option...
    local root=$1 expected=$2
    shift 2
    run_setup "$@" || fail "$*: the installer failed"
    wineserver -w
    local location
    location=$(reg_value "$root" InstallLocation)
    [ -n "$location" ] || fail "$*: no uninstall entry in $root"
    [ -z "$(reg_value "$(other_root "$root")" InstallLocation)" ] ||
        fail "$*: an uninstall entry stays in $(other_root "$root")"
    case $expected in
        '') [[ $location != 'C:\Program Files'* ]] || fail "installed for the current user in $location" ;;
        *) [ "$location" = "$expected" ] || fail "$*: installed in $location, not $expected" ;;
    esac
    folder=$(winepath -u "$location" 2>/dev/null)
    for file in $shipped Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$*: $file not installed in $location"
    done
    local name
    for name in Brenloc 'Brenloc Designer'; do
        [ "$(shortcuts "$name" | grep -c '/Start Menu/Programs/')" -eq 1 ] ||
            fail "$*: Start-menu shortcuts $name: $(shortcuts "$name")"
    done

    # Add/Remove Programs' size (in KiB), link and help.
    local size
    size=$(reg_value "$root" EstimatedSize)
    local kib=$(( $(du -sb "$folder" | cut -f1) / 1024 ))
    (( size > 0 && size * 10 >= kib * 9 && size <= kib + 64 )) ||
        fail "$*: EstimatedSize $size for $kib KiB of files"
    [[ $(reg_value "$root" URLInfoAbout) == https://* ]] || fail "$*: no URLInfoAbout"
    [ "$(reg_value "$root" HelpLink)" = "$location\\brenloc.html" ] || fail "$*: HelpLink $(reg_value "$root" HelpLink)"
}

# The installed programs run: the window, F1 and Escape, as the black-box
# scenario drives them, also under the name a browser gives a second copy;
# brenloc-pad answers.
run_installed() {  # what
    bash "$here/../program/blackbox.sh" "$folder/brenloc.exe" help "$folder/brenloc.html" >/dev/null ||
        fail "$1: the installed program or its help page"
    cp "$folder/brenloc.exe" "$folder/brenloc (1).exe"
    bash "$here/../program/blackbox.sh" "$folder/brenloc (1).exe" help "$folder/brenloc.html" >/dev/null ||
        fail "$1: a renamed copy of the program does not find its help page"
    rm "$folder/brenloc (1).exe"
    bash "$here/../desktop/help_page_test.sh" "$folder/brenloc-designer.exe" "Brenloc Designer" \
        "$folder/brenloc-designer.html" >/dev/null || fail "$1: the installed designer or its help page"
    local out
    out=$(wine "$folder/brenloc-pad.exe" analyse 39 150 2>/dev/null | tr -d '\r')
    grep -q 'dB' <<<"$out" || fail "$1: brenloc-pad answers '$out'"
}

# Everything under a folder with its size and time, and the uninstall entries.
snapshot() {
    find "$WINEPREFIX/drive_c" -path '*/Brenloc*' -printf '%p %s %T@\n' | sort
    wine reg query "HKLM\\$key" 2>/dev/null | tr -d '\r' || true
    wine reg query "HKCU\\$key" 2>/dev/null | tr -d '\r' || true
}

# For all users, into a folder of the user's choice; no desktop shortcut
# unless asked for.
install HKLM 'C:\Program Files\Brenloc Test' /AllUsers '/D=C:\Program Files\Brenloc Test'
first=$folder
[ -z "$(shortcuts Brenloc | grep -v '/Start Menu/')" ] || fail "a desktop shortcut nobody asked for"
run_installed "all users"

# While an installed window program runs, a silent install in the other
# mode changes nothing and fails.
use_template "$BRENLOC_RES"
for program in brenloc brenloc-designer; do
    [ $program = brenloc ] || caption="Brenloc Designer"
    launch_app "$folder/$program.exe" wine
    before=$(snapshot)
    status=0
    run_setup /CurrentUser /DesktopShortcut || status=$?
    wineserver -k 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    [ "$status" -ne 0 ] || fail "installing while $program runs succeeded"
    [ "$(snapshot)" = "$before" ] || fail "installing while $program runs changed: $(diff <(echo "$before") <(snapshot))"
done

# For the current user alone, with a desktop shortcut: the all-users
# installation goes.
install HKCU '' /CurrentUser /DesktopShortcut
[ ! -e "$first" ] || fail "the all-users installation stays beside the current user's: $(ls -A "$first")"
[ "$(shortcuts Brenloc | grep -vc '/Start Menu/')" -eq 1 ] || fail "no desktop shortcut: $(shortcuts Brenloc)"
run_installed "current user"

# As Add/Remove Programs does: the quiet uninstall command as written.
uninstall=$(reg_value HKCU QuietUninstallString)
[ -n "$uninstall" ] || fail "no uninstall command"
# "C:\...\Uninstall.exe" /Mode /S: the program in quotes, then its options.
program=${uninstall#\"}
program=${program%%\"*}
read -ra options <<<"${uninstall##*\"}"
DISPLAY= wine "$program" "${options[@]}" || fail "the uninstaller failed"
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(ls -A "$folder")"
[ -z "$(reg_value HKCU DisplayName)" ] || fail "the uninstall entry stays"
[ -z "$(shortcuts Brenloc)$(shortcuts 'Brenloc Designer')" ] ||
    fail "shortcuts stay: $(shortcuts Brenloc) $(shortcuts 'Brenloc Designer')"
[ -z "$(ls -A "$WINEPREFIX/drive_c/Program Files" | grep -i brenloc)" ] || fail "something is left in Program Files"
echo PASS
