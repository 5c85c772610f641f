#!/usr/bin/env bash
# Each language writes its apostrophe one way throughout: the window's texts
# (its Qt Linguist file) and the desktop entry's and metainfo's (its gettext
# catalogue) never mix the typewriter ' with the typographic ’.
# Usage: check-apostrophes.sh TS_DIR PO_DIR LANGUAGE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

ts_dir=$1 po_dir=$2
shift 2
[ $# -gt 0 ] || fail "no languages given"
problems=()
for language in "$@"; do
    texts=$(xmllint --xpath '//translation/text()' "$ts_dir/quindle_$language.ts" 2>/dev/null || true
        msgcat --no-wrap -o - "$po_dir/$language.po" | sed -n 's/^msgstr "\(.*\)"$/\1/p')
    typewriter=$(grep -c "'" <<<"$texts" || true)
    typographic=$(grep -c "’" <<<"$texts" || true)
    [ "$typewriter" -eq 0 ] || [ "$typographic" -eq 0 ] ||
        problems+=("$language: $typewriter texts with ' and $typographic with ’")
done
[ "${#problems[@]}" -eq 0 ] || fail "apostrophes of two kinds:
$(printf '  %s\n' "${problems[@]}")"
echo "PASS: $* each write one kind of apostrophe"
