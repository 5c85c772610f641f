#!/usr/bin/env bash
# Installs what is missing, builds Quindle and starts the trainer. Without a
# display it runs the trainer under xvfb-run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "start-trainer: installing missing packages, building and starting Quindle"

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target quindle

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/src/window/quindle
else
    echo "start-trainer: no display found, starting under xvfb-run"
    exec xvfb-run -a build/release/src/window/quindle
fi
