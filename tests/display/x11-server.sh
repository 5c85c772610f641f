#!/usr/bin/env bash
# The trainer on a real X server. At the layout's own resolution of 120 dpi
# (Xft.dpi, as desktops set it) the window is 528 by 373 at 238, 149, not
# scaled by Qt; QT_SCALE_FACTOR=2, the user's choice, doubles it; and the
# window's WM_CLASS names the class the desktop entry gives as StartupWMClass.
set -euo pipefail
quindle=$1
desktop_entry=$2
source "$(dirname "${BASH_SOURCE[0]}")/display-lib.sh"
need_tool xrdb x11-xserver-utils
need_tool xwininfo x11-utils
need_tool xprop x11-utils
start_xvfb -dpi 120
export QT_QPA_PLATFORM=xcb
title="Quindle Trainer"

# Starts the trainer with the given variables and prints its window's
# position and size as "x,y widthxheight".
window_geometry() {
    env "$@" "$quindle" 2>"$scratch/trainer.log" &
    local trainer=$!
    started_pids+=("$trainer")
    wait_for_x_window "$title"
    xwininfo -name "$title" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print x "," y " " w "x" h }'
    if [ "${keep_running:-}" != yes ]; then
        kill "$trainer"
        wait "$trainer" 2>/dev/null || true
    fi
}

echo "Xft.dpi: 120" | xrdb -nocpp -merge
[ "$(xrdb -query | grep -c 'Xft.dpi:.120')" -eq 1 ] || fail "xrdb did not set Xft.dpi"
geometry=$(window_geometry)
[ "$geometry" = "238,149 528x373" ] || fail "at 120 dpi the window is $geometry, not 238,149 528x373"
echo "ok: at 120 dpi the window is $geometry"

# The user's own factor on a 96-dpi server: Qt scales as it always does.
xrdb -nocpp -remove <<<"Xft.dpi"
geometry=$(window_geometry QT_SCALE_FACTOR=2)
[ "$geometry" = "476,298 1056x746" ] || fail "with QT_SCALE_FACTOR=2 the window is $geometry, not 476,298 1056x746"
echo "ok: with QT_SCALE_FACTOR=2 the window is $geometry"

keep_running=yes window_geometry >/dev/null
wm_class=$(xprop -name "$title" WM_CLASS)
echo "window: $wm_class"
window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$entry_class" ] || fail "$desktop_entry names no StartupWMClass"
[ "$window_class" = "$entry_class" ] || fail "the window's class is \"$window_class\", the desktop entry's StartupWMClass \"$entry_class\""
echo "ok: WM_CLASS class \"$window_class\" matches StartupWMClass"
