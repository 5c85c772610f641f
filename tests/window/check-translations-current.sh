#!/usr/bin/env bash
# The translation files hold exactly the texts the window's sources and layout
# have: lupdate, run over copies of them, changes nothing. A text added in
# the code without its translations, or one left behind, fails.
# Usage: check-translations-current.sh LUPDATE TS_FILE...
set -euo pipefail
lupdate=$1
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$@" "$work/"
LUPDATE=$lupdate bash "$root/scripts/update-translations.sh" "$work"/*.ts >/dev/null
status=0
for ts in "$@"; do
    if ! diff -u "$ts" "$work/$(basename "$ts")"; then
        echo "FAIL: $(basename "$ts") is not up to date; run scripts/update-translations.sh" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "PASS: every translation file holds the window's texts, no more"
exit "$status"
