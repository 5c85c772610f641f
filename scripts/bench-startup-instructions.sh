#!/usr/bin/env bash
# Instructions the trainer runs from exec to its first frame, in English and
# in every language of the build's list, and the floor program's, counted by
# callgrind. Unlike times, the counts repeat from run to run on a busy,
# shared machine, so they show what a change costs or saves to within about
# 0.1%; they leave out what the X server and the kernel do for the program.
# Usage: scripts/bench-startup-instructions.sh
# QUINDLE_BENCH_TRAINER=PATH counts another build of the trainer, an older one say.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "bench-startup-instructions: building (Release) and counting each start-up with callgrind"

bash scripts/install-deps.sh libx11-dev libxdamage-dev libxfixes-dev valgrind
build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target quindle quindle-startup-floor quindle-startup-probe
trainer=${QUINDLE_BENCH_TRAINER:-$build/src/window/quindle}
floor=$build/bench/startup/quindle-startup-floor
probe=$build/bench/startup/quindle-startup-probe

scratch=$(mktemp -d)
servers=()
cleanup() {
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
source scripts/x-server.sh
start_x_server "$scratch"
export DISPLAY=$x_display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch"
# The same desktops as scripts/bench-startup.sh.
unset LC_ALL LANGUAGE
export LANG=en.UTF-8
read -r -a languages <<<"$(sed -n 's/^set(QUINDLE_LANGUAGES \(.*\))$/\1/p' CMakeLists.txt)"

# callgrind writes what the program ran up to the end of each flush of a
# backing store to the display in a part of its own, so the first part holds
# what ran from exec to the first frame, and nothing of what follows it: the
# window icon, set once that frame is out, and the exit, once the probe has
# seen the frame and closed the window. Qt's session-bus client forks a helper
# that callgrind counts apart; it draws nothing, so it writes no such part.
count() {
    local program=$1 run parts
    run=$(mktemp -d -p "$scratch")
    "$probe" valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$run/callgrind.%p" "$program" >/dev/null 2>"$run/log"
    parts=("$run"/callgrind.*.1)
    if [ ${#parts[@]} -ne 1 ] || [ ! -f "${parts[0]}" ]; then
        echo "bench-startup-instructions: $program drew no frame under callgrind" >&2
        exit 1
    fi
    sed -n 's/^summary: \([0-9]*\)$/\1/p' "${parts[0]}"
}
english=$(count "$trainer")
floor_count=$(LANG=en.UTF-8 count "$floor")
echo
echo "Instructions from exec to the first frame (callgrind), and the ratio to the English trainer"
printf '%-8s %12s %7s\n' floor "$floor_count" "$(awk -v a="$floor_count" -v b="$english" 'BEGIN { printf "%.3f", a / b }')"
printf '%-8s %12s %7s\n' en "$english" 1.000
for language in "${languages[@]}"; do
    n=$(LANG="$language.UTF-8" count "$trainer")
    printf '%-8s %12s %7s\n' "$language" "$n" "$(awk -v a="$n" -v b="$english" 'BEGIN { printf "%.3f", a / b }')"
done
