#!/usr/bin/env bash
# Builds the Debian package into its own directory and checks its control
# fields and its file list.
# Usage: check-deb.sh CPACK BUILD_DIR WORK_DIR APP_ID SIZE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack=$1 build=$2 work=$3 app_id=$4
shift 4
sizes=("$@")

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB failed: $(tail -n 20 "$work/cpack.log")"

debs=("$work"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quindle ] || fail "Package is '$(field Package)', not quindle"
[ "$(field Version)" = 1.0 ] || fail "Version is '$(field Version)', not 1.0"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)', not education"
# Dependencies found by dpkg-shlibdeps name the shared libraries' packages.
depends=$(field Depends)
for lib in libc6 libqt6widgets6 fonts-liberation2; do
    grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: '$depends'"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
wanted=(
    ./usr/bin/quindle
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${sizes[@]}"; do
    wanted+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${wanted[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "$(basename "$deb") does not contain $path"
done

echo "PASS: $(basename "$deb") has its control fields, shlibs dependencies and ${#wanted[@]} files"
