#!/usr/bin/env bash
# The Qt resource the window is built with must hold exactly the window's icon
# sizes, each under the name the window loads it by and each the committed
# hicolor PNG of that size: a size left out, one too many, or a name bound to
# the wrong picture would go unnoticed otherwise.
# Usage: check-icon-resource.sh RCC QRC_FILE HICOLOR_DIR APP_ID SIZE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

rcc=$1 qrc=$2 root=$3 app_id=$4
shift 4
[ $# -gt 0 ] || fail "no window icon sizes given"

# Lines of "resource path<TAB>file path".
mapping=$("$rcc" --list-mapping "$qrc") || fail "rcc cannot read $qrc"

for size in "$@"; do
    png=$root/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || fail "the hicolor tree has no $png"
    bound=$(awk -F'\t' -v name=":/icons/quindle-$size.png" '$1 == name { print $2 }' <<<"$mapping")
    [ -n "$bound" ] || fail "$qrc has no :/icons/quindle-$size.png"
    [ "$(realpath "$bound")" = "$(realpath "$png")" ] ||
        fail ":/icons/quindle-$size.png is $bound, not $png"
done

entries=$(grep -c . <<<"$mapping")
[ "$entries" -eq $# ] || fail "$qrc holds $entries files, the window takes $# sizes: $*"
echo "PASS: $qrc holds the window's icon sizes $*"
