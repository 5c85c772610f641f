#!/usr/bin/env bash
# Builds the engine benchmarks (Release, in build/bench) and runs them.
# Extra arguments go to the benchmark, e.g. --benchmark_filter=Conversion.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "bench-engine: building the engine benchmarks in build/bench and running them"

bash scripts/install-deps.sh
cmake --preset bench
cmake --build --preset bench -j "$(nproc)" --target quindle-bench-engine
build/bench/bench/engine/quindle-bench-engine --benchmark_repetitions=5 \
    --benchmark_display_aggregates_only=true "$@"
