#!/usr/bin/env bash
# Builds Quindle if needed and photographs the trainer window in the middle of
# a series under a virtual X display, writing docs/screenshot.png.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "screenshot: building Quindle and photographing the trainer under Xvfb"

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target quindle_screenshot
mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    build/release/tools/screenshot/quindle_screenshot docs/screenshot.png
echo "screenshot: wrote docs/screenshot.png"
