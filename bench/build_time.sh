#!/usr/bin/env bash
# Time of a first build from a fresh tree, configure included: the programs
# alone (the tests off, as ./run.sh builds them) against the optimised tree
# with the tests on (as ./test.sh builds it). hyperfine's median of RUNS runs.
#   bench/build_time.sh [RUNS [JOBS]]   defaults 3 runs, and as many parallel
#                                       jobs as every build (scripts/jobs.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/jobs.sh
runs=${1:-3} jobs=${2:-$CMAKE_BUILD_PARALLEL_LEVEL}
if ! [[ $runs =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bench/build_time.sh [RUNS [JOBS]], both positive counts" >&2
    exit 2
fi
scripts/setup.sh bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build() {
    echo "cmake -S . -B $work/$1 -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$2 >/dev/null && cmake --build $work/$1 -j $jobs >/dev/null"
}
hyperfine --style basic --runs "$runs" --export-json "$work/builds.json" \
    --prepare "rm -rf $work/off $work/on" \
    -n 'programs only (tests off)' "$(build off OFF)" \
    -n 'programs and tests (tests on)' "$(build on ON)" >/dev/null
python3 - "$work/builds.json" "$runs" "$jobs" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
print("First build from a fresh tree, configure included, %s runs, -j %s" % (sys.argv[2], sys.argv[3]))
for r in results:
    print("  %-30s median %6.1f s   (user + system %6.1f s)" % (r["command"], r["median"], r["user"] + r["system"]))
print("  ratio, tests off / tests on: %.2f" % (results[0]["median"] / results[1]["median"]))
PY
