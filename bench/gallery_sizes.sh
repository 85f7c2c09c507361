#!/usr/bin/env bash
# Each gallery at its compiled-in size and at its largest accepted size, side
# by side in one run: hyperfine's median wall time to the first complete page
# (bench/first_page.cpp ends the run at the first wait) and to the last (every
# wait answered by the key-press shim, tests/window/key_presses.cpp), under
# SDL's dummy video driver, with the page count.
#   bench/gallery_sizes.sh [RUNS]   each measurement RUNS times (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-9}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/gallery_sizes.sh [RUNS]" >&2; exit 2; }
scripts/setup.sh bench
. scripts/jobs.sh
mkdir -p build/bench
log=build/bench/gallery_sizes-build.log
if ! { { [ -f build/release/CMakeCache.txt ] || cmake --preset release; } &&
    cmake --build --preset release --target lattice_paths self_avoiding_walks first_page key_presses \
        lattice_paths_pages self_avoiding_walks_pages; } >"$log" 2>&1; then
    cat "$log"
    echo "The build failed; its log is in $log." >&2
    exit 1
fi
key_presses=build/release/tests/window/libkey_presses.so
first_page=build/release/bench/libfirst_page.so
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median_ms() {
    hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$work/run.json" -- "$(printf '%q ' "$@")" \
        >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; return 1; }
    python3 -c 'import json, sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' \
        "$work/run.json"
}

printf '| Gallery | Size | Pages | First page (ms) | Last page (ms) |\n|---|---|---|---|---|\n'
while IFS=$'\t' read -r gallery label args; do
    binary=build/release/programs/$gallery/$gallery
    read -ra words <<<"$args"
    rm -rf "$work/pages" && mkdir "$work/pages"
    "build/release/tests/window/${gallery}_pages" "$gallery" "$work/pages" "${words[@]}" >/dev/null
    pages=$(ls "$work/pages" | wc -l)
    first=$(median_ms env SDL_VIDEODRIVER=dummy LD_PRELOAD="$first_page" "$binary" "${words[@]}")
    last=$(median_ms env SDL_VIDEODRIVER=dummy LD_PRELOAD="$key_presses" "$binary" "${words[@]}")
    printf '| `%s` | %s | %s | %s | %s |\n' "$gallery" "$label" "$pages" "$first" "$last"
done <<'SIZES'
lattice_paths	4 × 4 (default)	
lattice_paths	5 × 5 (largest: C(10, 5) = 252 paths)	5 5
self_avoiding_walks	k = 6 (default)	
self_avoiding_walks	k = 7 (largest: 543 walks)	7
SIZES
