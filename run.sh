#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the program needs, builds it and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
. ./deps.sh

# Xvfb (with xauth for xvfb-run) for the hint the program gives without a display.
install_packages "${BUILD_PACKAGES[@]}" xvfb xauth

cmake --preset default >/dev/null
cmake --build build -j "$(build_jobs)" --target brenloc brenloc-pad brenloc_pad_files

# Without a display the program says so in one line, and how to start it under Xvfb.
exec build/app/brenloc
