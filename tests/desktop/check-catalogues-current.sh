#!/usr/bin/env bash
# The gettext catalogues hold exactly the texts of the English desktop entry
# and metainfo, each translated: the template made again from the sources is
# the one in po/, msgmerge over copies of the catalogues changes nothing, and
# no message is left fuzzy or untranslated. An English text changed without
# its translations, or one left behind, fails.
# Usage: check-catalogues-current.sh PO_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
shopt -s nullglob

po_dir=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
catalogues=("$po_dir"/*.po)
[ "${#catalogues[@]}" -gt 0 ] || fail "no catalogues in $po_dir"
cp "${catalogues[@]}" "$work/"
POT=$work/quindle.pot bash "$root/scripts/update-translations.sh" "$work"/*.po >/dev/null

problems=()
diff -u "$po_dir/quindle.pot" "$work/quindle.pot" >&2 ||
    problems+=("po/quindle.pot is not the template of data/'s English texts")
for po in "${catalogues[@]}"; do
    name=$(basename "$po")
    diff -u "$po" "$work/$name" >&2 || problems+=("$name is behind its sources")
    msgfmt --check -o /dev/null "$po" 2>"$work/check.log" ||
        problems+=("$name does not compile: $(cat "$work/check.log")")
    left=$(msgattrib --only-fuzzy --no-obsolete "$po"; msgattrib --untranslated --no-obsolete "$po")
    [ -z "$left" ] || problems+=("$name has fuzzy or untranslated messages:
$left")
done
[ "${#problems[@]}" -eq 0 ] || fail "$(printf '%s\n' "${problems[@]}")
run scripts/update-translations.sh and translate what it marks"
echo "PASS: every catalogue holds the desktop entry's and the metainfo's texts, translated"
