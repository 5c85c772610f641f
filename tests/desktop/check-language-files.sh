#!/usr/bin/env bash
# The build's list of languages and the translation files on disk name the
# same languages: each language of the list has its Qt Linguist file and its
# gettext catalogue, and no file lies there for a language the list lacks,
# which the build would silently leave out.
# Usage: check-language-files.sh TS_DIR PO_DIR LANGUAGE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
shopt -s nullglob

ts_dir=$1 po_dir=$2
shift 2
listed=$(printf '%s\n' "$@" | sort)
[ -n "$listed" ] || fail "no languages given"

on_disk() {  # the languages of the files matching $1, by their name between $2 and $3
    local file name
    for file in $1; do
        name=$(basename "$file")
        name=${name#"$2"}
        printf '%s\n' "${name%"$3"}"
    done | sort
}
problems=()
ts=$(on_disk "$ts_dir/quindle_*.ts" quindle_ .ts)
po=$(on_disk "$po_dir/*.po" "" .po)
[ "$ts" = "$listed" ] || problems+=("Qt Linguist files in $ts_dir: $(echo $ts), the list: $(echo $listed)")
[ "$po" = "$listed" ] || problems+=("gettext catalogues in $po_dir: $(echo $po), the list: $(echo $listed)")
[ "${#problems[@]}" -eq 0 ] || fail "the translation files and QUINDLE_LANGUAGES differ:
$(printf '  %s\n' "${problems[@]}")"
echo "PASS: $(echo $listed) each have a .ts and a .po file, and nothing else does"
