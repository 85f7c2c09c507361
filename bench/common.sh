# What the bench scripts share, sourced by them from the root of the tree:
#   build_release [TARGET...]   the optimised tree built (all of it, or the
#                               targets), its log in build/bench/build.log; a
#                               failed build shows the log and ends the script
#   median_ms COMMAND...        hyperfine's median wall time of $runs runs, in ms
# Both need $work, a scratch folder of the script's own.
. scripts/jobs.sh
. scripts/catalogue.sh

build_release() {
    local log=build/bench/build.log targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    mkdir -p build/bench
    if ! { { [ -f build/release/CMakeCache.txt ] || cmake --preset release; } &&
        cmake --build --preset release "${targets[@]}"; } >"$log" 2>&1; then
        cat "$log"
        echo "The build failed; its log is in $log." >&2
        exit 1
    fi
}

median_ms() {
    hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$work/run.json" -- "$(printf '%q ' "$@")" \
        >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; return 1; }
    python3 -c 'import json, sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' \
        "$work/run.json"
}
