#!/usr/bin/env bash
# Brings the translation files up to date with the texts of the window's
# sources and layout: new texts are added unfinished, vanished ones removed.
# Usage: update-translations.sh [TS_FILE...]   (all of src/window/translations
# without arguments; a file that does not exist yet is created)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || { echo "update-translations: no lupdate at $lupdate (Debian's qt6-l10n-tools)" >&2; exit 1; }
if [ $# -eq 0 ]; then set -- "$root"/src/window/translations/quindle_*.ts; fi
echo "update-translations: running lupdate over src/window for $*"
cd "$root/src/window"
"$lupdate" -silent -no-obsolete -locations none -source-language en \
    quindle_u1.ui ./*.h ./*.cpp -ts "$@"
