#!/usr/bin/env bash
# Checks the control fields and the file list of the Debian package that
# build-deb.sh made.
# Usage: check-deb.sh WORK_DIR VERSION APP_ID SIZE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$1 version=$2 app_id=$3
shift 3
sizes=("$@")

debs=("$work"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quindle ] || fail "Package is '$(field Package)', not quindle"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not the project's $version"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)', not education"
# Dependencies found by dpkg-shlibdeps name the shared libraries' packages.
depends=$(field Depends)
for lib in libc6 libqt6widgets6 fonts-liberation2; do
    grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: '$depends'"
done
# Native Wayland, Qt's own texts in the learner's language, and the faces
# that draw Arabic, Persian, Chinese, Devanagari, Bengali, Japanese and Korean
# in the layout's metrics.
recommends=$(field Recommends)
for package in qt6-wayland qt6-translations-l10n fonts-dejavu-core fonts-wqy-microhei \
    fonts-lohit-deva fonts-lohit-beng-bengali fonts-ipaexfont-gothic fonts-nanum; do
    grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package: '$recommends'"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
wanted=(
    ./usr/bin/quindle
    ./usr/bin/quindle-worksheet
    "./usr/share/applications/$app_id.Worksheets.desktop"
    ./usr/share/man/man1/quindle-worksheet.1.gz
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    ./usr/share/man/man1/quindle.1.gz
    ./usr/share/doc/quindle/copyright
    ./usr/share/doc/quindle/changelog.gz
    ./usr/share/quindle/faces/quindle-cut-gothic-ja.ttf
    ./usr/share/quindle/faces/IPA_Font_License_Agreement_v1.0.txt
    ./usr/share/quindle/faces/README
    ./usr/share/lintian/overrides/quindle
)
for size in "${sizes[@]}"; do
    wanted+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${wanted[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "$(basename "$deb") does not contain $path"
done

# The changelog's latest entry is the package's own version.
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quindle/changelog.gz | zcat | sed -n 1p)
[[ $entry == "quindle ($version) "* ]] || fail "the changelog starts with '$entry', not version $version"

echo "PASS: $(basename "$deb") has its control fields, shlibs dependencies and ${#wanted[@]} files"
