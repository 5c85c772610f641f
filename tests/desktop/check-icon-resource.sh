#!/usr/bin/env bash
# The Qt resource file must bundle each committed icon PNG, so the window gets
# every size; a PNG left out or a stale path would go unnoticed otherwise.
# Usage: check-icon-resource.sh RCC QRC_FILE HICOLOR_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

rcc=$1 qrc=$2 root=$3

listed=$("$rcc" --list "$qrc") || fail "rcc cannot read $qrc"
bundled=$(while IFS= read -r file; do realpath "$file"; done <<<"$listed")

count=0
while IFS= read -r -d '' png; do
    grep -qxF "$(realpath "$png")" <<<"$bundled" || fail "$qrc does not bundle $png"
    count=$((count + 1))
done < <(find "$root" -name '*.png' -print0)

entries=$(grep -c . <<<"$bundled")
[ "$entries" -eq "$count" ] || fail "$qrc lists $entries files, the hicolor tree holds $count PNGs"
echo "PASS: $qrc bundles all $count icon PNGs"
