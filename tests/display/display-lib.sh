# Shared by the display tests: skipping when a tool is missing, a private X
# server, waiting for the trainer's window, and cleaning up what a test started.
# Sourced, not run.

# CTest reads this status as a skip (SKIP_RETURN_CODE).
readonly SKIP=77
started_pids=()
scratch=$(mktemp -d)

cleanup() {
    local pid
    for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit "$SKIP"
}

need_tool() {
    command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (Debian package $2); bash scripts/run-tests.sh installs it"
}

# The tests look for the trainer's English texts, such as its window title,
# whatever language the machine running them speaks.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The sanitized build's leak check would report what system libraries keep at
# exit on a real display; these tests look at the desktop, not at memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Starts Xvfb on a free display and exports DISPLAY. -noreset keeps the
# resources that xrdb sets when its connection closes.
start_xvfb() {
    need_tool Xvfb xvfb
    local number_file="$scratch/display-number"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 "$@" \
        3>"$number_file" 2>"$scratch/xvfb.log" &
    started_pids+=("$!")
    local tries
    for tries in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    [ -s "$number_file" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(cat "$number_file")"
}

# Waits until the X server shows the window titled $1.
wait_for_x_window() {
    local tries
    for tries in $(seq 100); do
        xwininfo -name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no window \"$1\" appeared on $DISPLAY"
}
