#!/usr/bin/env bash
# Renders a manual page, compressed or not, as man would for a terminal, with
# every groff warning turned on; any warning fails.
# Usage: check-manpage.sh PAGE [PROGRAM]   (the program it documents; quindle)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

page=$1
program=${2:-quindle}
for tool in groff man; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (Debian's groff-base and man-db)"; exit 77; }
done
[ -f "$page" ] || fail "no manual page at $page"

# -ww enables all warnings, -z discards the output; only the messages matter.
messages=$(zcat -f "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1) ||
    fail "groff failed on $page: $messages"
[ -z "$messages" ] || fail "groff warns on $page:
$messages"

# The first line of the NAME section is what whatis and apropos list.
whatis_line=$(zcat -f "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man -l - 2>/dev/null |
    sed -n '/^NAME$/{n;p}' | sed 's/^ *//')
[[ $whatis_line == "$program - "* ]] || fail "NAME reads '$whatis_line', not '$program - ...'"
echo "PASS: $page renders without warnings: $whatis_line"
