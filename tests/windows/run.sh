#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build: installs MinGW-w64, Wine and NSIS, cross-builds
# brenloc.exe and its tests (build-win32) and the shipped programs with the
# installer and zip, and runs the tests under Wine in a private 32-bit
# prefix on an X server of its own. Run by test.sh; runs alone as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
. ./deps.sh
. tools/own-xvfb.sh
. tests/windows/wine-prefix.sh

# Wine's 32-bit half comes from the i386 architecture.
dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
# The Linux build too: the conformance comparison runs its reports.
install_packages "${BUILD_PACKAGES[@]}" locales googletest g++-mingw-w64-i686 \
    wine wine32:i386 fonts-wine xvfb xauth xdotool xclip imagemagick binutils-mingw-w64-i686 nsis unzip icoutils
generate_german_locale

jobs=$(build_jobs)
echo "== Windows build"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"

# One Wine server and its services for the whole run, started apart from
# ctest: test listing then need not wait for them to end.
begin_wine_session || { echo "no X server" >&2; exit 1; }

# The drawing comparison among the tests runs the Linux build's capture.
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target drawing_capture >/dev/null

echo "== Windows tests under Wine"
ctest --preset win32 -E program_blackbox

echo "== the Qt layer against the dialog manager"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target control_rects keyboard_scenario gallery_rects gallery_scenario >/dev/null
bash tests/conformance/compare.sh build build-win32
wineserver -k

# Each scenario has an X server and a Wine server of its own.
echo "== Windows black-box scenarios under Wine"
ctest --preset win32 -R program_blackbox
