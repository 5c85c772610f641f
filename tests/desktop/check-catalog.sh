#!/usr/bin/env bash
# Installs the build the way a package does and runs AppStream's own catalog
# composer over it, which is what a distribution feeds its software centre
# with. The composed entry must list exactly the trainer's languages and, in
# each of them, carry a name, a summary that is not the English one, keywords,
# and a description of as many paragraphs and list items as the English one.
# The trainer's translations are compiled into it, so the composer finds no
# translation files to count: the metainfo states the languages itself, and
# this check is what notices one left out.
# Composing must also raise no warning or error: a distribution's generator
# reports the same hints, and one of them, translations-not-found, comes with
# a stray en_US language in the catalog.
# Usage: check-catalog.sh APPSTREAMCLI CMAKE BUILD_DIR WORK_DIR APP_ID LOCALE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

appstreamcli=$1 cmake=$2 build=$3 work=$4 app_id=$5
shift 5
locales=("$@")
[ "${#locales[@]}" -gt 0 ] || fail "no locales given"

# Debian ships the composer apart from appstreamcli, in appstream-compose.
# "compose --version" is answered by appstreamcli itself even without it;
# --help is passed on to the composer and fails when it is missing.
"$appstreamcli" compose --help >/dev/null 2>&1 ||
    skip "appstreamcli has no compose command (Debian package appstream-compose)"
command -v xmllint >/dev/null || skip "xmllint is missing (Debian package libxml2-utils)"

root=$work/root
rm -rf "$work"
mkdir -p "$work"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" ||
    fail "cmake --install into $root failed (see $work/install.log)"

"$appstreamcli" compose --no-net --no-color --print-report=full --origin=quindle \
    --data-dir="$work/catalog" --icons-dir="$work/icons" "$root" >"$work/compose.log" 2>&1 ||
    fail "appstreamcli compose failed:
$(cat "$work/compose.log")"
# The report indents one hint a line, severity first; appstreamcli 0.16
# colours the hint's name even with --no-color, but not the severity.
if grep -qE '^[[:space:]]+[EW]: ' "$work/compose.log"; then
    fail "appstreamcli compose reports problems:
$(cat "$work/compose.log")"
fi

compressed=$work/catalog/quindle.xml.gz
[ -f "$compressed" ] || fail "compose wrote no catalog $compressed"
catalog=$work/catalog.xml
zcat "$compressed" >"$catalog"
# string() and count() give a value even where nothing matches, so a missing
# element shows as an empty text or a zero, not as an xmllint error.
query() { xmllint --xpath "$1" "$catalog"; }

component="/components/component[id='$app_id']"
[ "$(query "count($component)")" -eq 1 ] || fail "the catalog holds no single component $app_id"
english_summary=$(query "string($component/summary[not(@xml:lang)])")
english_paragraphs=$(query "count($component/description[not(@xml:lang)]/p)")
english_items=$(query "count($component/description[not(@xml:lang)]//li)")
[ -n "$english_summary" ] && [ "$english_paragraphs" -gt 0 ] && [ "$english_items" -gt 0 ] ||
    fail "the catalog lacks the English summary or description"

problems=()
listed=$(query "count($component/languages/lang)")
[ "$listed" -eq "${#locales[@]}" ] ||
    problems+=("$listed languages listed, not the ${#locales[@]} of ${locales[*]}")
for locale in "${locales[@]}"; do
    at="[@xml:lang='$locale']"
    [ "$(query "count($component/languages/lang[normalize-space()='$locale'])")" -eq 1 ] ||
        problems+=("$locale: not listed once among the languages")
    [ -n "$(query "string($component/name$at)")" ] || problems+=("$locale: no name")
    summary=$(query "string($component/summary$at)")
    if [ -z "$summary" ]; then
        problems+=("$locale: no summary")
    elif [ "$summary" = "$english_summary" ]; then
        problems+=("$locale: the summary is the English one")
    fi
    [ "$(query "count($component/keywords$at/keyword)")" -gt 0 ] || problems+=("$locale: no keywords")
    paragraphs=$(query "count($component/description$at/p)")
    items=$(query "count($component/description$at//li)")
    [ "$paragraphs" -eq "$english_paragraphs" ] && [ "$items" -eq "$english_items" ] ||
        problems+=("$locale: description has $paragraphs paragraphs and $items list items, the English one $english_paragraphs and $english_items")
done
[ "${#problems[@]}" -eq 0 ] || fail "composed catalog $compressed:
$(printf '  %s\n' "${problems[@]}")"

echo "PASS: the composed catalog lists ${locales[*]} and is translated into each"
