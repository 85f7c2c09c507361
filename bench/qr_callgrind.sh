#!/usr/bin/env bash
# The instructions qr_trial_division executes on its default instance, against
# those of the same search written as one plain C loop (bench/qr_loop.cpp),
# both counted by callgrind in one run of this script, both built in the
# optimised tree with the same flags. Each must print the expected
# transcript, so that both did the same work; the ratio is printed, and the
# script fails when it exceeds 1.05 (instruction counts do not depend on the
# machine's load, unlike times).
#   bench/qr_callgrind.sh [BUILD-DIR]   a built optimised tree; by default
#                                       build/release, built first
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind >/dev/null 2>&1 || { echo "bench/qr_callgrind.sh needs valgrind (Debian's valgrind)" >&2; exit 1; }
if [ $# -ge 1 ]; then
    build=$1
else
    . bench/common.sh
    build_release qr_trial_division qr_loop
    build=build/release
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=tests/qr_trial_division/qr_trial_division.expected
# Ir, the instructions executed, of PROGRAM run with its standard input at end of file.
instructions() {
    local program=$1
    timeout 300 valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$program" \
        </dev/null >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    cmp -s "$work/out" "$expected" || { echo "${program##*/} does not print $expected" >&2; exit 1; }
    awk '$1 == "summary:" { print $2 }' "$work/callgrind.out"
}
program=$(instructions "$build/programs/qr_trial_division/qr_trial_division")
loop=$(instructions "$build/bench/qr_loop")
ratio=$(awk -v a="$program" -v b="$loop" 'BEGIN { printf "%.3f", a / b }')
echo "qr_trial_division: $program instructions; the plain C loop: $loop; ratio $ratio"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }' || { echo "the ratio $ratio exceeds 1.05" >&2; exit 1; }
