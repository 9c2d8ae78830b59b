#!/usr/bin/env bash
# Installs what the program needs, builds it and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
. ./deps.sh

install_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(build_jobs)" --target brenloc

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the calculator on. Start it under Xvfb:" \
         "xvfb-run -a build/app/brenloc (needs the xvfb package)." >&2
    exit 1
fi
exec build/app/brenloc
