#!/usr/bin/env bash
# Builds the Debian package from the build tree into a directory of its own,
# for the tests that read it.
# Usage: build-deb.sh CPACK BUILD_DIR WORK_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack=$1 build=$2 work=$3

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB failed: $(tail -n 20 "$work/cpack.log")"

debs=("$work"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work, found: ${debs[*]}"
echo "PASS: built $(basename "${debs[0]}")"
