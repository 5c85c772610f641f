#!/usr/bin/env bash
# Fuzzes one engine input path for longer than the test command does.
# Usage: scripts/fuzz.sh TARGET [SECONDS] [LIBFUZZER-FLAGS...]
#   TARGET is check_answer or evaluate_series; SECONDS defaults to 600.
# New inputs collect in build/fuzz/corpus-long/TARGET and are kept between
# runs; the seeds in tests/fuzz/corpus are only read.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
target=${1:?usage: scripts/fuzz.sh check_answer|evaluate_series [SECONDS] [FLAGS...]}
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))
echo "fuzz: building the fuzz targets with clang and fuzzing $target for $seconds s"

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "fuzz_$target"

corpus=build/fuzz/corpus-long/$target
mkdir -p "$corpus"
exec "build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" \
    -artifact_prefix="build/fuzz/crash-$target-" "$@" "$corpus" "tests/fuzz/corpus/$target"
