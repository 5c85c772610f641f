#!/usr/bin/env bash
# The trainer on Wayland: under a headless weston it runs as a native Wayland
# client (Qt's wayland platform, not X11), with the desktop entry's id as its
# app id and the layout's size of 528 by 373, unscaled. Wayland's protocol
# log (WAYLAND_DEBUG) shows what the trainer asks of the compositor.
set -euo pipefail
quindle=$1
source "$(dirname "${BASH_SOURCE[0]}")/display-lib.sh"
need_tool weston weston
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed' ||
    skip "Qt's wayland platform is not installed (Debian package qt6-wayland); bash scripts/run-tests.sh installs it"

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=quindle-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$scratch/weston.log" 2>&1 &
started_pids+=("$!")
for tries in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || skip "headless weston could not start: $(tail -3 "$scratch/weston.log")"

# Runs the trainer until it has shown its window and prints its protocol log.
# Qt's own decoration would add a frame to the window geometry, so it is off.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$quindle" >"$scratch/protocol" 2>&1 &
trainer=$!
started_pids+=("$trainer")
for tries in $(seq 100); do
    grep -q 'ack_configure' "$scratch/protocol" && break
    kill -0 "$trainer" 2>/dev/null || fail "the trainer ended: $(tail -5 "$scratch/protocol")"
    sleep 0.1
done
grep -q 'ack_configure' "$scratch/protocol" || fail "the compositor never configured the trainer's window"
sleep 0.5

expect_request() {
    grep -qF "$1" "$scratch/protocol" || fail "the trainer never sent $1; it sent: $(grep -o '> [a-z_]*@[0-9]*\.[a-z_]*' "$scratch/protocol" | sort -u | tr '\n' ' ')"
    echo "ok: $(grep -m1 -oF "$1" "$scratch/protocol")"
}
expect_request 'xdg_toplevel@'
expect_request '.set_title("Quindle Trainer")'
expect_request '.set_app_id("io.github.quindle.Quindle")'
expect_request '.set_window_geometry(0, 0, 528, 373)'
kill -0 "$trainer" 2>/dev/null || fail "the trainer did not keep running under weston"
