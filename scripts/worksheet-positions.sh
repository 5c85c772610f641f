#!/usr/bin/env bash
# Where every word of a table of worksheets stands, as poppler reads it back
# from the PDF: `pdftotext -bbox` (each word with its box) and the plain text
# of each sheet. A change to how the sheet is drawn that should move nothing
# records the table before, and compares after:
#
#   scripts/worksheet-positions.sh record DIR    # writes DIR/<case>.bbox, .txt
#   scripts/worksheet-positions.sh compare DIR   # the same table, diffed with DIR
#
# QUINDLE_WORKSHEET names the program to run (another build, another commit);
# by default the release build of this checkout, built first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

usage() {
    echo "usage: $0 record|compare DIR" >&2
    exit 2
}
[[ $# -eq 2 ]] || usage
mode=$1
dir=$2
[[ $mode == record || $mode == compare ]] || usage

program=${QUINDLE_WORKSHEET:-}
if [[ -z $program ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j8 --target quindle-worksheet >/dev/null
    program=build/release/src/worksheet/quindle-worksheet
fi

# Every test, left-to-right and right-to-left scripts, Chinese and Japanese
# from their own faces, Devanagari with its shaping, letters Liberation Sans
# draws in one face and not another, with and without the answer key, a page
# and many pages (the longest sheet only for the test that makes a thousand
# different exercises); then, in fewer languages, the tests mixed, a class
# set of versions with their keys, and each room to work in.
languages=(en de tr ru ar he zh_CN fr hi ja fa)
tests=(1 2 3)
counts_of() { if [[ $1 == 2 ]]; then echo 20 75 1000; else echo 20 75; fi; }
few_languages=(en ar zh_CN hi)

# One sheet: NAME, its language, then the program's own options.
sheet() {
    local out=$1 scratch=$2 name=$3 language=$4
    shift 4
    LANGUAGE=$language QT_QPA_PLATFORM=offscreen "$program" --seed 11 "$@" \
        --output "$scratch/$name.pdf"
    # The writer stamps the time it wrote the file; nothing else in
    # poppler's header changes from run to run. A blank page (a class set's
    # versions start on odd pages) has no words, which poppler says.
    pdftotext -bbox "$scratch/$name.pdf" - 2> >(grep -v '^no word list$' >&2) |
        grep -v 'name="CreationDate"' >"$out/$name.bbox"
    pdftotext "$scratch/$name.pdf" "$out/$name.txt"
}

record() {
    local out=$1 scratch
    scratch=$(mktemp -d)
    mkdir -p "$out"
    for language in "${languages[@]}"; do
        for test in "${tests[@]}"; do
            for count in $(counts_of "$test"); do
                for answers in with without; do
                    local extra=()
                    [[ $answers == without ]] && extra=(--no-answers)
                    # Letter paper for one of each, A4 for the rest.
                    local paper=a4
                    [[ $count == 20 && $answers == without ]] && paper=letter
                    sheet "$out" "$scratch" "$language-test$test-$count-$answers" "$language" \
                        --test "$test" --count "$count" --paper "$paper" "${extra[@]}"
                done
            done
        done
    done
    for language in "${few_languages[@]}"; do
        sheet "$out" "$scratch" "$language-mixed-60" "$language" --test 1,2,3 --count 60
        sheet "$out" "$scratch" "$language-versions-4x25" "$language" --test 3,1 --count 25 \
            --versions 4 --paper letter
        for room in small large; do
            sheet "$out" "$scratch" "$language-room-$room" "$language" --test 2 --count 40 \
                --room "$room" --no-answers
        done
    done
    rm -rf "$scratch"
}

if [[ $mode == record ]]; then
    record "$dir"
    echo "worksheet-positions: recorded $(find "$dir" -name '*.bbox' | wc -l) sheets in $dir"
    exit 0
fi

now=$(mktemp -d)
trap 'rm -rf "$now"' EXIT
record "$now"
if diff -r "$dir" "$now" >/dev/null; then
    echo "worksheet-positions: all $(find "$now" -name '*.bbox' | wc -l) sheets identical to $dir"
else
    diff -r "$dir" "$now" | head -40
    echo "worksheet-positions: the sheets differ from $dir" >&2
    exit 1
fi
