#!/usr/bin/env bash
# Renders the application icon's SVG source into the committed hicolor PNGs.
# Run it again after changing data/icons/io.github.quindle.Quindle.svg.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "render-icons: rendering the application icon into data/icons/hicolor"

app_id=io.github.quindle.Quindle
source_svg=data/icons/$app_id.svg
sizes=(256 128 64 48 32 16)

if ! command -v rsvg-convert >/dev/null; then
    echo "render-icons: installing librsvg2-bin for rsvg-convert"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

for size in "${sizes[@]}"; do
    dir=data/icons/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --output "$dir/$app_id.png" "$source_svg"
    echo "render-icons: $dir/$app_id.png"
done
