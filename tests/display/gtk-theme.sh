#!/usr/bin/env bash
# The trainer under GNOME's look on a real X server: Qt's gtk3 platform theme
# with Adwaita's dark variant and a 14 pt desktop font. Text on the fixed
# backgrounds must stay readable and every menu title visible.
set -euo pipefail
theme_test=$1
source "$(dirname "${BASH_SOURCE[0]}")/display-lib.sh"
dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'install ok installed' ||
    skip "Qt's gtk3 platform theme is not installed (Debian package qt6-gtk-platformtheme); bash scripts/run-tests.sh installs it"
start_xvfb

# GTK reads the desktop font from its settings file, as GNOME's settings
# daemon would hand it over.
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
printf '[Settings]\ngtk-font-name=Liberation Sans 14\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"

QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
    QUINDLE_EXPECTED_FONT_POINTS=14 "$theme_test"
