#!/usr/bin/env bash
# Builds the engine benchmarks (Release, in build/bench) and runs them.
# Extra arguments go to the benchmark, e.g. --benchmark_filter=Conversion.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "bench-engine: building the engine benchmarks in build/bench and running them"

bash scripts/install-deps.sh
cmake --preset bench
cmake --build --preset bench -j "$(nproc)" --target quindle-bench-engine
# The repetitions of all cases and floors run in random order, so that a busy
# spell on a shared machine falls on cases and floors alike rather than on one
# case; each ratio takes the fastest repetition of both.
build/bench/bench/engine/quindle-bench-engine --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@"
