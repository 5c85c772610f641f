#!/usr/bin/env bash
# Start-up, memory, idle and handler benchmarks of the trainer under Xvfb.
# Usage: scripts/bench-startup.sh [RUNS]   (RUNS >= 10, default 15)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-15}
if [ "$runs" -lt 10 ]; then echo "bench-startup: at least 10 runs" >&2; exit 1; fi
echo "bench-startup: building (Release) and timing the trainer against a floor program, $runs runs each"

# The probe alone needs the X client headers; they are no build dependency of Quindle.
bash scripts/install-deps.sh libx11-dev libxdamage-dev libxfixes-dev

build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target quindle quindle-startup-floor quindle-startup-probe \
    quindle-handler-latency
trainer=$build/src/window/quindle
floor=$build/bench/startup/quindle-startup-floor
probe=$build/bench/startup/quindle-startup-probe
latency=$build/bench/window/quindle-handler-latency

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it accepts clients.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
read -r display <"$scratch/display"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch"

# One discarded start each fills the font and page caches.
"$probe" "$trainer" >/dev/null
"$probe" "$floor" >/dev/null
for ((i = 0; i < runs; i++)); do
    # Alternating which goes first keeps any drift from favouring one side.
    if ((i % 2 == 0)); then order=(trainer floor); else order=(floor trainer); fi
    for who in "${order[@]}"; do
        program=$trainer
        if [ "$who" = floor ]; then program=$floor; fi
        "$probe" "$program" >>"$scratch/$who"
    done
done

# Median, range and the ratio of the medians of one field.
field() { sed -E "s/.*$2=([0-9.]+).*/\1/" "$scratch/$1" | sort -g; }
median() { awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
report() {
    local key=$1 unit=$2 t f
    t=$(field trainer "$key" | median)
    f=$(field floor "$key" | median)
    printf '%-22s trainer %9.2f %s (%s..%s)  floor %9.2f %s (%s..%s)  ratio %.3f\n' "$key" \
        "$t" "$unit" "$(field trainer "$key" | head -1)" "$(field trainer "$key" | tail -1)" \
        "$f" "$unit" "$(field floor "$key" | head -1)" "$(field floor "$key" | tail -1)" \
        "$(awk -v t="$t" -v f="$f" 'BEGIN { print t / f }')"
}
echo
echo "Start-up over $runs interleaved runs: median (min..max); goal for both ratios: at most 1.05"
echo "first_frame_ms: exec to first drawn frame; hwm_kib: peak RSS up to that frame; maxrss_kib: peak RSS of the whole run"
report first_frame_ms ms
report hwm_kib KiB
report maxrss_kib KiB

echo
echo "CPU time (utime + stime, 10 ms ticks) used in 10 s of idling after the first frame; goal: 0"
echo "trainer: $("$probe" --idle 10 "$trainer" | sed -E 's/.*idle_cpu_ms=([0-9]+).*/\1/') ms"
echo "floor:   $("$probe" --idle 10 "$floor" | sed -E 's/.*idle_cpu_ms=([0-9]+).*/\1/') ms"

echo
echo "Handler latency in the real window; goal: p99 under 1 ms"
echo "QBENCHMARK mean per call, by test kind:"
"$latency" >"$scratch/latency" 2>&1
grep -E -A1 '^RESULT' "$scratch/latency" | grep -v -e '^--' | paste - - |
    sed -E 's/RESULT : HandlerLatency::([A-Za-z]+)\(\):("([a-z]+)":)?[[:space:]]*([0-9.]+) msecs.*/\1 \3 \4/' |
    awk '{ kind = (NF == 3) ? $2 : ""; printf "%-14s %-12s %8.2f us\n", $1, kind, $NF * 1000 }'
echo "Single calls timed with a steady clock, the window repainted between calls:"
sed -n '/^handler/,/^btResetClick /p' "$scratch/latency"
