#!/usr/bin/env bash
# Proves the tests by planting faults: each fault of tests/mutants/faults.txt is
# planted alone in a scratch clone of this checkout's last commit, which is then
# rebuilt incrementally and tested with the normal build's CTest suite. A fault
# is caught when a test fails (or the suite times out). Every fault must be
# caught; one that survives, no longer matches the source or does not build
# makes the script exit non-zero.
# Usage: scripts/mutants.sh [TEXT...]   (only the faults whose title contains
# one of the texts)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "mutants: planting each fault of tests/mutants/faults.txt in a scratch clone and running the tests"

bash scripts/install-deps.sh
patterns=("$@")
jobs=${MUTANTS_JOBS:-$(nproc)}
faults=$PWD/tests/mutants/faults.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q . "$scratch/src"
cd "$scratch/src"

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" >"$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log"; echo "mutants: the unchanged checkout does not build" >&2; exit 1; }
if ! ctest --preset release -j "$jobs" >"$scratch/test.log" 2>&1; then
    cat "$scratch/test.log"
    echo "mutants: the unchanged checkout fails its tests" >&2
    exit 1
fi

planted=0 caught=0
failures=()
# Plants one fault: replaces the one occurrence of $find in $file by $replace.
plant() {
    local content rest
    content=$(cat "$file" && printf x) && content=${content%x}
    rest=${content#*"$find"}
    if [ -z "$find" ] || [ "$rest" = "$content" ] || [[ $rest == *"$find"* ]]; then return 1; fi
    printf '%s' "${content%%"$find"*}$replace$rest" >"$file"
}
# Whether the fault's title contains one of the texts asked for.
chosen() {
    local text
    for text in "${patterns[@]}"; do
        if [[ $title == *"$text"* ]]; then return 0; fi
    done
    return 1
}
# Runs the suite against a planted fault and succeeds when every test passes.
# The screen-reader test spends most of a run waiting on Orca, and ctest waits
# for a running test even after another has failed, so it runs last and only
# when the rest have not caught the fault.
run_suite() {
    ctest --preset release -j "$jobs" --stop-on-failure --timeout 120 -E '^screenreader[.]' \
        >"$scratch/test.log" 2>&1 &&
        ctest --preset release -j "$jobs" --timeout 120 -R '^screenreader[.]' \
            >>"$scratch/test.log" 2>&1
}
# Plants, rebuilds and tests the fault read so far, then restores the file.
try_fault() {
    [ -n "$title" ] || return 0
    if [ ${#patterns[@]} -gt 0 ] && ! chosen; then return 0; fi
    planted=$((planted + 1))
    local status detail=
    if [ ! -f "$file" ] || ! cp "$file" "$scratch/original" || ! plant; then
        status="NO LONGER APPLIES" detail=" ($file)"
    # The list is read through fd 3; what the build and the tests start must
    # not inherit it, or a program that moves its offset (as the screen
    # reader's helpers can) makes the next fault unreadable.
    elif ! cmake --build --preset release -j "$jobs" >"$scratch/build.log" 2>&1 3<&-; then
        status="DOES NOT BUILD"
    elif run_suite 3<&-; then
        status="SURVIVED"
    else
        status="caught"
        detail=" (by $(sed -nE 's/.*Test +#[0-9]+: ([^ ]+) [.]*[*]{3}.*/\1/p' "$scratch/test.log" | head -1))"
        caught=$((caught + 1))
    fi
    # Copied back, not moved, so that the file is newer than the faulty build.
    if [ -f "$scratch/original" ]; then cp "$scratch/original" "$file" && rm "$scratch/original"; fi
    printf '%-17s %s%s\n' "$status" "$title" "$detail"
    if [ "$status" != caught ]; then failures+=("$status: $title"); fi
}

# The list: a fault starts with "== title", then "file: PATH", then the exact
# text to find ("- " lines) and the text it becomes ("+ " lines; none deletes).
title= file= find= replace= found= replaced=
while IFS= read -r line <&3 || [ -n "$line" ]; do
    case $line in
        "== "*)
            try_fault
            title=${line:3} file= find= replace= found= replaced= ;;
        "file: "*) file=${line:6} ;;
        "- "* | "-") find+=${found:+$'\n'}${line:2} found=1 ;;
        "+ "* | "+") replace+=${replaced:+$'\n'}${line:2} replaced=1 ;;
    esac
done 3<"$faults"
try_fault

echo
for failure in "${failures[@]}"; do echo "mutants: $failure" >&2; done
echo "$caught of $planted planted faults caught"
[ "$caught" -eq "$planted" ]
