#!/usr/bin/env bash
# Builds the worksheet benchmark (Release, in build/bench) and runs it: a
# sheet of 100 and of 1000 exercises, PDF and HTML, against a bare Qt floor.
# An argument sets the repetitions (default 7).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "bench-worksheet: building the worksheet benchmark in build/bench and running it"

bash scripts/install-deps.sh
cmake --preset bench
cmake --build --preset bench -j "$(nproc)" --target quindle-worksheet-bench
build/bench/bench/worksheet/quindle-worksheet-bench "$@"
