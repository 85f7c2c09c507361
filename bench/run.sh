#!/usr/bin/env bash
# Median wall time and peak memory of every program of the optimised build.
#   bench/run.sh [RUNS]   each program RUNS times (default 5)
# A console program runs with its pause answered by end of input; a gallery
# runs under SDL's dummy video driver up to its first page, where it waits
# for a key and is stopped. Programs that are not built yet are listed as such.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bench/run.sh [RUNS], RUNS a positive count" >&2
    exit 2
fi

# The graphical programs; every other program is a console program.
galleries=(lattice_paths self_avoiding_walks)

scripts/setup.sh run
mkdir -p build/bench
log=build/bench/build.log
if ! { { [ -f build/release/CMakeCache.txt ] || cmake --preset release; } &&
    cmake --build --preset release -j "$(nproc)"; } >"$log" 2>&1; then
    cat "$log"
    echo "The build failed; its log is in $log." >&2
    exit 1
fi
measure=build/bench/measure
if [ ! -x "$measure" ] || [ bench/measure.cpp -nt "$measure" ]; then
    c++ -O2 -std=c++20 -Wall -Wextra -o "$measure" bench/measure.cpp
fi

is_gallery() {
    local gallery
    for gallery in "${galleries[@]}"; do
        [ "$gallery" = "$1" ] && return 0
    done
    return 1
}

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

printf 'Median wall time and peak memory over %d runs (build/release, %s, %d cores)\n\n' \
    "$runs" "$(uname -m)" "$(nproc)"
printf '%-22s %12s %12s  %s\n' program 'median wall' 'peak RSS' 'measured to'
failed=0
for name in $(sed -n 's/^add_subdirectory(\(.*\))$/\1/p' programs/CMakeLists.txt); do
    binary=build/release/programs/$name/$name
    if [ ! -x "$binary" ]; then
        printf '%-22s %12s\n' "$name" '(not built yet)'
        continue
    fi
    if is_gallery "$name"; then
        mode=(--first-wait)
        expected_end=waiting
        environment=(SDL_VIDEODRIVER=dummy)
        end_text='its first page'
    else
        mode=()
        expected_end='exit 0'
        environment=()
        end_text='its exit'
    fi
    walls=()
    peak=0
    for _ in $(seq "$runs"); do
        wall='' rss='' end='(no measurement)'
        read -r wall rss end < <(env "${environment[@]}" "$measure" "${mode[@]}" "$binary") || true
        if [ "$end" != "$expected_end" ]; then
            printf '%-22s run ended with "%s" instead of "%s"\n' "$name" "$end" "$expected_end"
            failed=1
            continue 2
        fi
        walls+=("$wall")
        [ "$rss" -gt "$peak" ] && peak=$rss
    done
    wall_ms=$(printf '%s\n' "${walls[@]}" | median | awk '{ printf "%.1f ms", $1 * 1000 }')
    printf '%-22s %12s %8d KiB  %s\n' "$name" "$wall_ms" "$peak" "$end_text"
done
exit "$failed"
