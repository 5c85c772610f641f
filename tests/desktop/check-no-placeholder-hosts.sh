#!/usr/bin/env bash
# Metadata must name only addresses that exist: no host under the example
# domains reserved for documentation (example.org, quindle.example.org, ...).
# Usage: check-no-placeholder-hosts.sh DIR...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

pattern='(^|[^[:alnum:]-])example\.[[:alpha:]]|\.example([^[:alnum:]-]|$)'
# -I passes over binary files such as the icon PNGs.
if found=$(grep -rnIiE "$pattern" "$@"); then
    fail "placeholder hosts in metadata:
$found"
fi
files=$(grep -rlIiE '.' "$@" | wc -l)
[ "$files" -gt 0 ] || fail "no text files under $*"
echo "PASS: none of the $files metadata files under $* names an example host"
