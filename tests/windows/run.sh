#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build: installs MinGW-w64, Wine and NSIS, cross-builds
# brenloc.exe and its tests (build-win32) and the shipped programs with the
# installer and zip, and runs the tests under Wine in a private 32-bit
# prefix on an X server of its own. Run by test.sh, which has installed
# and built what it needs; runs alone as well.
#
#     run.sh [--build-only]    --build-only: install and build, run nothing
set -euo pipefail
cd "$(dirname "$0")/../.."
. ./deps.sh
. tools/own-xvfb.sh
. tests/windows/wine-prefix.sh

# test.sh installs every package and builds the default preset before it
# runs this script (BRENLOC_PREPARED=1); run alone, the script does both.
prepared=${BRENLOC_PREPARED:-}
if [ -z "$prepared" ]; then
    enable_i386_packages
    # The Linux build too: the conformance comparison runs its reports.
    install_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    generate_german_locale
fi

jobs=$(build_jobs)
echo "== Windows build"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
[ "${1:-}" = --build-only ] && exit 0

# The Linux build's reports and captures, which the conformance comparison
# and the drawing test hold the Windows build against.
if [ -z "$prepared" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs" --target control_rects keyboard_scenario gallery_rects gallery_scenario \
        designer_rects designer_scenario drawing_capture >/dev/null
fi

# One Wine server and its services for the whole run, started apart from
# ctest: test listing then need not wait for them to end.
begin_wine_session || { echo "no X server" >&2; exit 1; }

# In parallel: the tests that put windows on the session's screen take
# turns (RESOURCE_LOCK), the others run in prefixes of their own or show none.
echo "== Windows tests under Wine"
ctest --preset win32 -j "$jobs" -E 'program_blackbox|designer_blackbox'

echo "== the Qt layer against the dialog manager"
bash tests/conformance/compare.sh build build-win32
wineserver -k

# Each scenario has an X server and a Wine server of its own.
echo "== Windows black-box scenarios under Wine"
ctest --preset win32 -R 'program_blackbox|designer_blackbox'
