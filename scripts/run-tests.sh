#!/usr/bin/env bash
# Installs what is missing, builds Quindle and runs every test with CTest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "run-tests: installing missing packages, building and testing Quindle"

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "run-tests: the engine and window tests again under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINDLE_SANITIZE=ON
cmake --build build/asan -j "$jobs"
# A finding ends the test that made it, with a stack trace; leaks count too,
# and Qt's offscreen platform leaves none, so no suppressions are needed. The
# desktop tests only validate data files and the package, which the first
# build has checked, and run no sanitized code.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:print_stacktrace=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/asan --output-on-failure -j "$jobs" -E '^desktop[.]'
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "run-tests: bounded libFuzzer runs of the engine's input paths"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUINDLE_BUILD_FUZZERS=ON -DQUINDLE_BUILD_WINDOW=OFF -DQUINDLE_BUILD_TESTS=OFF
cmake --build build/fuzz -j "$jobs"
ctest --test-dir build/fuzz --output-on-failure -j "$jobs"
