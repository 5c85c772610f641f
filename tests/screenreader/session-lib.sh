# Shared by the screen-reader tests: skipping and failing, a private home and
# runtime folder, Xvfb, a session bus of our own, and stopping everything a
# test started. Sourced, not run.

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# What the test starts, stopped in the reverse order at exit.
pids=()
cleanup() {
    local pid i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# Everything the run leaves lives in the work folder $1: a home, a runtime
# directory and the logs, so that no user setting applies.
use_private_home() {
    rm -rf "$1"
    mkdir -p "$1/home" "$1/run"
    chmod 700 "$1/run"
    export HOME=$1/home XDG_RUNTIME_DIR=$1/run
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
}

# Xvfb picks a free display itself and writes its number to fd 3 once it
# takes clients; exports DISPLAY. Its log and number go into the work folder
# $1. An X server resets when its last client leaves, dropping the keys a
# test has mapped and refusing whoever connects meanwhile; this one never does.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || skip "Xvfb did not start (see $1/xvfb.log)"
    export DISPLAY=:$(cat "$1/display")
}

# A session bus of our own; it starts the accessibility bus on demand.
start_session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$1/bus" >"$1/dbus.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$1/bus" ] && break; sleep 0.1; done
    [ -s "$1/bus" ] || skip "no D-Bus session bus (see $1/dbus.log)"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$1/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
