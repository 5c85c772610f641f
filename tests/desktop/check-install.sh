#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop sees there:
# exactly the expected files, icons of their stated sizes, a launcher whose
# Exec and Icon resolve inside that prefix, and a manual page man finds there.
# Usage: check-install.sh CMAKE BUILD_DIR WORK_DIR DESKTOP_ENTRY METAINFO APP_ID SIZE...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake=$1 build=$2 work=$3 desktop_entry=$4 metainfo_built=$5 app_id=$6
shift 6
sizes=("$@")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install into $prefix failed (see $work/install.log)"

expected=(
    bin/quindle
    bin/quindle-worksheet
    "share/applications/$app_id.Worksheets.desktop"
    share/man/man1/quindle-worksheet.1.gz
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/quindle.1.gz
    share/doc/quindle/copyright
    share/doc/quindle/changelog.gz
    share/quindle/faces/quindle-cut-gothic-ja.ttf
    share/quindle/faces/IPA_Font_License_Agreement_v1.0.txt
    share/quindle/faces/README
    share/lintian/overrides/quindle
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
want=$(printf '%s\n' "${expected[@]}" | sort)
have=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
[ "$have" = "$want" ] || fail "installed files differ from the expected list:
$(diff <(echo "$want") <(echo "$have") || true)"

cmp -s "$desktop_entry" "$prefix/share/applications/$app_id.desktop" ||
    fail "the installed desktop entry differs from $desktop_entry"
cmp -s "$metainfo_built" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the installed metainfo differs from $metainfo_built"

"$here/check-icon-sizes.sh" "$prefix/share/icons/hicolor" "$app_id" "${sizes[@]}"

entry=$prefix/share/applications/$app_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "$entry has no Exec line"
program=${exec_line%% *}
resolved=$(PATH=$prefix/bin command -v "$program") ||
    fail "Exec program '$program' is not on the installed PATH $prefix/bin"
[ "$resolved" = "$prefix/bin/quindle" ] || fail "Exec resolves to $resolved, not the installed binary"
[ -x "$resolved" ] || fail "$resolved is not executable"
file -b "$resolved" | grep -q '^ELF .* executable' || fail "$resolved is not an ELF executable"

icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$app_id" ] || fail "Icon=$icon is not the application id $app_id"
for size in "${sizes[@]}"; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
        fail "Icon=$icon has no installed $size px PNG"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no installed SVG"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
grep -qF "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $(basename "$entry")"
grep -qF "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide binary $program"

# The installed trainer finds its cut of IPAexGothic beside it, as the note
# there says; the cut is a font file of its own, named for none of the face's
# names, under the face's licence.
faces=$prefix/share/quindle/faces
cut=$faces/quindle-cut-gothic-ja.ttf
file -b "$cut" | grep -q 'TrueType' || fail "$cut is not a TrueType font"
if command -v fc-scan >/dev/null; then
    names=$(fc-scan --format '%{family}|%{fullname}|%{postscriptname}' "$cut")
    [ "$names" = "Quindle Cut Gothic ja|Quindle Cut Gothic ja Regular|QuindleCutGothicja-Regular" ] ||
        fail "$cut is named '$names'"
fi
grep -qF "IPA Font License Agreement v1.0" "$faces/IPA_Font_License_Agreement_v1.0.txt" ||
    fail "the licence beside the cut is not IPAexGothic's"
grep -qF "delete quindle-cut-gothic-ja.ttf" "$faces/README" ||
    fail "the note beside the cut does not say how to put the original back"
grep -qF "share/quindle/faces/quindle-cut-gothic-ja.ttf" "$prefix/share/doc/quindle/copyright" ||
    fail "the copyright file does not name the cut"

# man looks beside each bin directory on PATH, so a user with the prefix on
# PATH reads the installed page with plain "man quindle".
if command -v man >/dev/null; then
    found=$(env -u MANPATH PATH="$prefix/bin:$PATH" man -w quindle 2>/dev/null) || fail "man -w quindle finds no page"
    [ "$found" = "$prefix/share/man/man1/quindle.1.gz" ] ||
        fail "man -w quindle finds $found, not the page installed in $prefix"
fi

echo "PASS: install into $prefix holds ${#expected[@]} expected files; Exec and Icon resolve"
