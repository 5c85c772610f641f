#!/usr/bin/env bash
# Every PNG under a hicolor tree must be as large as its NxN folder says, and
# each size the launcher relies on must be there.
# Usage: check-icon-sizes.sh HICOLOR_DIR APP_ID SIZE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$1 app_id=$2
shift 2

# Width and height are the big-endian 32-bit words at bytes 16 and 20, right
# after the signature and the IHDR chunk header.
png_size() {
    local header
    header=$(od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ')
    read -r -a b <<<"$header"
    [ "${#b[@]}" -eq 24 ] || fail "$1 is shorter than a PNG header"
    [ "${b[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$1 lacks the PNG signature"
    [ "${b[*]:12:4}" = "73 72 68 82" ] || fail "$1 does not start with an IHDR chunk"
    echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}

for size in "$@"; do
    png=$root/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || fail "missing $size px icon $png"
done

checked=0
while IFS= read -r -d '' png; do
    stated=$(basename "$(dirname "$(dirname "$png")")")
    actual=$(png_size "$png")
    [ "$actual" = "$stated" ] || fail "$png is $actual, its folder says $stated"
    checked=$((checked + 1))
done < <(find "$root" -name '*.png' -print0)

[ "$checked" -ge "$#" ] || fail "found $checked PNGs under $root, expected at least $#"
echo "PASS: $checked icon PNGs under $root have their stated sizes"
