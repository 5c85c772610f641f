#!/usr/bin/env bash
# The worksheet maker's launcher carries the name its dialog shows in its
# title bar, in English and in each language: the menu entry a teacher picks
# and the window that opens read the same.
# Usage: check-worksheets-entry-name.sh DESKTOP_ENTRY TS_DIR LANGUAGE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$1 ts_dir=$2
shift 2
[ "$#" -gt 0 ] || fail "no languages given"
[ -f "$entry" ] || fail "no desktop entry $entry"
title="Quindle Worksheets"
name_of() { sed -n "s/^Name$1=//p" "$entry"; }

problems=()
[ "$(name_of "")" = "$title" ] || problems+=("Name is '$(name_of "")', not '$title'")
for language in "$@"; do
    ts=$ts_dir/quindle_$language.ts
    translated=$(xmllint --xpath "string(//context[name='Wording']/message[source='$title']/translation)" "$ts")
    [ -n "$translated" ] || problems+=("$language: $ts does not translate '$title'")
    [ "$(name_of "\[$language\]")" = "$translated" ] ||
        problems+=("$language: Name is '$(name_of "\[$language\]")', the dialog's title '$translated'")
done
[ "${#problems[@]}" -eq 0 ] || fail "$entry:
$(printf '  %s\n' "${problems[@]}")"
echo "PASS: $entry names the dialog as its title bar does in English and $*"
