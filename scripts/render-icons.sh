#!/usr/bin/env bash
# Renders the application icon's SVG source into the committed hicolor PNGs.
# The build passes the application id and the sizes it installs: run it as
#   cmake --build build/release --target render-icons
# after changing data/icons/APP_ID.svg.
# Usage: render-icons.sh APP_ID SIZE...
set -euo pipefail
if [ "$#" -lt 2 ]; then
    echo "usage: render-icons.sh APP_ID SIZE... (cmake --build BUILD_DIR --target render-icons passes them)" >&2
    exit 2
fi
app_id=$1
shift
sizes=("$@")

cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "render-icons: rendering the application icon into data/icons/hicolor at ${sizes[*]} px"

bash scripts/install-deps.sh librsvg2-bin

source_svg=data/icons/$app_id.svg
for size in "${sizes[@]}"; do
    dir=data/icons/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --output "$dir/$app_id.png" "$source_svg"
    echo "render-icons: $dir/$app_id.png"
done
