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

# The costliest accepted instance of each program is its tests' own,
# tests/<program>/<program>.bench: its one line that is not a comment.
costliest() {
    { grep -v '^#' "tests/$1/$1.bench" 2>/dev/null || true; } | head -n 1
}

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
    instance=$(costliest "$name")
    if [ -z "$instance" ] || [ ! -x "$binary" ]; then
        printf '%-20s %s\n' "$name" "(not built, or no instance in tests/$name/$name.bench)"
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
