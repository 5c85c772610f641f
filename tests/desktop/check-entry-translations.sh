#!/usr/bin/env bash
# The launcher must speak each of the trainer's languages: every translatable
# key it carries has one entry per locale. A menu falls back to the English
# text without a word for a missing key, so a forgotten line shows only here.
# Name is the trainer's proper name and may stay as it is; the generic name,
# the comment and the search keywords must be translated, not copied.
# Usage: check-entry-translations.sh DESKTOP_ENTRY LOCALE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$1
shift
locales=("$@")
[ "${#locales[@]}" -gt 0 ] || fail "no locales given"
[ -f "$entry" ] || fail "no desktop entry $entry"

# Only the [Desktop Entry] group counts: an action group has keys of the
# same names.
group=$(awk '/^\[/ { inside = ($0 == "[Desktop Entry]") } inside' "$entry")

# Prints the values given for exactly KEY (which may carry a [locale]
# suffix), one a line; blanks around the = do not belong to key or value.
values() {
    awk -v want="$1" '{
        at = index($0, "=")
        if (!at) next
        key = substr($0, 1, at - 1); sub(/[ \t]+$/, "", key)
        if (key != want) next
        value = substr($0, at + 1); sub(/^[ \t]+/, "", value)
        print value
    }' <<<"$group"
}

# key and whether its translation may equal the English text
keys=(
    "Name may-equal"
    "GenericName differs"
    "Comment differs"
    "Keywords differs"
)
problems=()
for row in "${keys[@]}"; do
    read -r key rule <<<"$row"
    english=$(values "$key")
    [ "$(wc -l <<<"$english")" -eq 1 ] && [ -n "$english" ] ||
        fail "$entry has no single untranslated $key"
    for locale in "${locales[@]}"; do
        translated=$(values "$key[$locale]")
        if [ -z "$translated" ]; then
            problems+=("$key[$locale] is missing or empty")
        elif [ "$(wc -l <<<"$translated")" -ne 1 ]; then
            problems+=("$key[$locale] is given more than once")
        elif [ "$rule" = differs ] && [ "$translated" = "$english" ]; then
            problems+=("$key[$locale] is the English text")
        fi
    done
done
[ "${#problems[@]}" -eq 0 ] || fail "$entry:
$(printf '  %s\n' "${problems[@]}")"

echo "PASS: $entry translates ${#keys[@]} keys into ${#locales[@]} locales: ${locales[*]}"
