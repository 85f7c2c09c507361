#!/usr/bin/env bash
# Each console program on its costliest accepted instance, plain and with
# --explain, side by side in one hyperfine run (medians of RUNS runs, default 5),
# standard input on /dev/null.
#   bench/explain.sh [RUNS [BASELINE]]
# With BASELINE, a git revision, its programs are built apart (the tree as
# that revision had it, the programs preset) and its plain run is timed in the
# same hyperfine run, so that the plain figures can be set against the code
# without explanations. "lines" counts the explanation lines of the explained
# output; the last column marks an explained run over 1 s.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
baseline=${2:-}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]] || [ $# -gt 2 ]; then
    echo "usage: bench/explain.sh [RUNS [BASELINE]], RUNS a positive count, BASELINE a git revision" >&2
    exit 2
fi
if [ -n "$baseline" ] && ! git rev-parse --verify --quiet "$baseline^{commit}" >/dev/null; then
    echo "bench/explain.sh: $baseline is not a revision of this repository" >&2
    exit 2
fi
for tool in hyperfine python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "bench/explain.sh needs $tool (Debian's hyperfine, python3)" >&2
        exit 1
    fi
done

# The costliest accepted instance of each program: the slowest cases of its
# argument table (tests/<program>/<program>.arguments) and the work bounds its
# header states, timed against each other where there are several.
declare -A costliest=(
    [sqrt_tonelli]='6265 40961'            # 40961 = 5 · 2^13 + 1: 13 halvings of the order, the most passes
    [sqrt_halving_small]='6265 40961'      # the same prime: 12 halvings
    [sqrt_halving_sieved]='12288 1469'     # the prime chosen is 12289 = 3 · 2^12 + 1: 12 halvings, the most below 40000
    [sqrt_halving_large]='58295 65521'     # the largest prime, every product guarded
    [sqrt_search]='2 100000000'            # no root: every candidate below 10^8 tried
    [sqrt_pow2]='-2147483647 15'           # every k up to 15, the largest |a|
    [hensel_pow7]='2 7 11'                 # 7^11 with products in 64 bits, the slowest case of its table
    [sqrt_mod]='1 2^3321'                  # 2^3321, 1000 digits: 3318 lifts of four roots, the longest transcript
    [residues_133]='1497'                  # 3 · 499: 996 units, the largest exchange sort
    [jacobi_trace]='3 2147483647'          # 2^31 − 1 reduced modulo 3 by subtractions
    [euler_jacobi_census]='1200'           # the work bound, growing as the cube of the limit
    [primes_17_square]='22000 999'         # the largest a and limit: 8e8 subtractions
    [qr_trial_division]='996999 998000'    # the sum of the n examined at its bound, 5e8
)

scripts/setup.sh bench
. bench/common.sh
build_release
log=build/bench/build.log

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$baseline" ]; then
    mkdir "$work/baseline"
    git archive "$baseline" | tar -x -C "$work/baseline"
    if ! (cd "$work/baseline" && cmake --preset programs && cmake --build --preset programs) >"$log" 2>&1; then
        cat "$log"
        echo "The build of $baseline failed; its log is in $log." >&2
        exit 1
    fi
fi

# A median in ms, or "-" for none.
in_ms() {
    if [ "$1" = - ]; then echo -; else echo "$1 ms"; fi
}

printf 'Median wall time over %d runs, plain and with --explain side by side (build/release, %s, %s, %d cores)\n' \
    "$runs" "$(uname -m)" "$(sed -n 's/^model name\t: //p' /proc/cpuinfo | head -n 1)" "$(nproc)"
[ -n "$baseline" ] && printf 'baseline: the plain run of %s (%s)\n' "$baseline" "$(git rev-parse --short "$baseline")"
printf '\n%-20s %-15s %11s %11s %11s %9s  %s\n' program instance baseline plain explained 'lines' 'in 1 s'
failed=0
for name in $(catalogue_names console); do
    binary=build/release/programs/$name/$name
    instance=${costliest[$name]:-}
    if [ -z "$instance" ] || [ ! -x "$binary" ]; then
        printf '%-20s %s\n' "$name" '(not built, or no costliest instance in bench/explain.sh)'
        failed=1
        continue
    fi
    read -r -a values <<<"$instance"
    commands=("$(printf '%q ' "$binary" "${values[@]}")" "$(printf '%q ' "$binary" "${values[@]}" --explain)")
    if [ -n "$baseline" ]; then
        commands+=("$(printf '%q ' "$work/baseline/build/programs/programs/$name/$name" "${values[@]}")")
    fi
    # The instance must be accepted, and its explained output is counted.
    if ! timeout 60 "$binary" "${values[@]}" --explain </dev/null >"$work/explained" 2>"$work/err" || [ -s "$work/err" ]; then
        printf '%-20s %-15s refused or failed: %s\n' "$name" "$instance" "$(head -c 200 "$work/err")"
        failed=1
        continue
    fi
    lines=$(grep -c '^    ▸ ' "$work/explained" || true)
    if ! hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$work/run.json" \
        -- "${commands[@]}" >/dev/null 2>"$work/hyperfine.err"; then
        cat "$work/hyperfine.err"
        failed=1
        continue
    fi
    # hyperfine runs each command with standard input on /dev/null.
    read -r plain explained before < <(python3 -c '
import json, sys
medians = ["%.1f" % (r["median"] * 1000) for r in json.load(open(sys.argv[1]))["results"]]
print(*(medians + ["-"])[:3])' "$work/run.json")
    mark=ok
    awk -v t="$explained" 'BEGIN { exit !(t > 1000) }' && mark=OVER
    printf '%-20s %-15s %11s %11s %11s %9s  %s\n' "$name" "$instance" \
        "$(in_ms "$before")" "$(in_ms "$plain")" "$(in_ms "$explained")" "$lines" "$mark"
done
exit "$failed"
