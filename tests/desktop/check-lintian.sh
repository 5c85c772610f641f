#!/usr/bin/env bash
# Runs Debian's package checker on the package that build-deb.sh made, with
# informational and pedantic tags shown. Any tag fails: the hardening and
# licence-file tags that matter here are only informational.
# Usage: check-lintian.sh WORK_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$1
command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }

debs=("$work"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work, found: ${debs[*]}"

# lintian warns on stderr when run as root, as the test command may be, so
# stderr is shown only when lintian itself fails.
tags=$(lintian --display-info --pedantic --fail-on none "${debs[0]}" 2>"$work/lintian.err") ||
    fail "lintian could not check $(basename "${debs[0]}"): $(cat "$work/lintian.err")"
tags=$(grep -E '^[EWIPX]: ' <<<"$tags" || true)
[ -z "$tags" ] || fail "lintian reports on $(basename "${debs[0]}"):
$tags"
echo "PASS: lintian --display-info --pedantic reports nothing on $(basename "${debs[0]}")"
