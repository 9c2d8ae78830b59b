#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the programs need, builds them (the calculator, the designer
# and brenloc-pad) and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
. ./deps.sh

# Xvfb (with xauth for xvfb-run) for the hint the program gives without a display.
install_packages "${BUILD_PACKAGES[@]}" xvfb xauth

cmake --preset default >/dev/null
cmake --build build -j "$(build_jobs)" --target brenloc brenloc-designer brenloc-pad brenloc_pad_files

# Without a display the program says so in one line, and how to start it under Xvfb.
exec build/app/brenloc
