#!/usr/bin/env bash
# Median wall time and peak memory of every program of the optimised build,
# and the galleries' first page in a real window.
#   bench/run.sh [RUNS]   each measurement RUNS times (default 5)
# Wall times are hyperfine's medians; peak memory is the largest maximum
# resident set size that GNU time reports over RUNS runs.
# - A console program runs with standard input on /dev/null: its closing pause
#   is answered by end of input.
# - A gallery runs under SDL's dummy video driver to its end, every page turned
#   by the key-press shim (tests/window/key_presses.cpp); its first page is
#   timed with bench/first_page.cpp (built with the tree), which ends the run
#   at the first wait.
# - With Xvfb installed, the galleries' first page is then timed in a real X
#   window on a private Xvfb, side by side with SDL's software path (the
#   default) and with SDL_FRAMEBUFFER_ACCELERATION=1 set by the user.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bench/run.sh [RUNS], RUNS a positive count" >&2
    exit 2
fi
for tool in hyperfine /usr/bin/time python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "bench/run.sh needs $tool (Debian's hyperfine, time, python3)" >&2
        exit 1
    fi
done

scripts/setup.sh bench
. bench/common.sh
build_release
key_presses=build/release/tests/window/libkey_presses.so
first_page=build/release/bench/libfirst_page.so

work=$(mktemp -d)
xvfb_pid=''
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# peak_kib COMMAND...: the largest maximum resident set size of RUNS runs, in KiB.
peak_kib() {
    local peak=0 rss
    for _ in $(seq "$runs"); do
        /usr/bin/time -v -o "$work/time.txt" "$@" </dev/null >/dev/null 2>&1 || return 1
        rss=$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$work/time.txt")
        [ "$rss" -gt "$peak" ] && peak=$rss
    done
    echo "$peak"
}

printf 'Median wall time and peak memory over %d runs (build/release, %s, %s, %d cores)\n\n' \
    "$runs" "$(uname -m)" "$(sed -n 's/^model name\t: //p' /proc/cpuinfo | head -n 1)" "$(nproc)"
printf '%-22s %12s %12s   %s\n' program 'median wall' 'peak RSS' 'run'
failed=0
for name in $(catalogue_names); do
    kind=$(catalogue_kind "$name")
    binary=build/release/programs/$name/$name
    if [ ! -x "$binary" ]; then
        printf '%-22s %12s\n' "$name" '(not built)'
        failed=1
        continue
    fi
    if [ "$kind" = gallery ]; then
        for part in whole first; do
            if [ $part = whole ]; then
                run=(env SDL_VIDEODRIVER=dummy LD_PRELOAD=$key_presses "$binary")
                text='to the end, every page turned (dummy video driver)'
            else
                run=(env SDL_VIDEODRIVER=dummy LD_PRELOAD=$first_page "$binary")
                text='to its first complete page (dummy video driver)'
            fi
            if ms=$(median_ms "${run[@]}") && kib=$(peak_kib "${run[@]}"); then
                printf '%-22s %9s ms %8s KiB   %s\n' "$name" "$ms" "$kib" "$text"
            else
                printf '%-22s failed %s\n' "$name" "$text"
                failed=1
            fi
        done
    elif ms=$(median_ms "$binary") && kib=$(peak_kib "$binary"); then
        printf '%-22s %9s ms %8s KiB   %s\n' "$name" "$ms" "$kib" 'to its exit'
    else
        printf '%-22s failed\n' "$name"
        failed=1
    fi
done

if ! command -v Xvfb >/dev/null 2>&1; then
    printf '\nXvfb (Debian'"'"'s xvfb) is missing: no figures in a real window.\n'
    exit "$failed"
fi
# A private X server on a free display, which it writes once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_FRAMEBUFFER_ACCELERATION SDL_RENDER_DRIVER

printf '\nFirst complete page in a real X window (Xvfb), %d runs each, side by side\n\n' "$runs"
printf '%-22s %-34s %12s %12s\n' gallery settings 'median wall' 'peak RSS'
for name in $(catalogue_names gallery); do
    binary=build/release/programs/$name/$name
    default=(env LD_PRELOAD=$first_page "$binary")
    accelerated=(env SDL_FRAMEBUFFER_ACCELERATION=1 LD_PRELOAD=$first_page "$binary")
    if ! hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$work/pair.json" \
        -- "$(printf '%q ' "${default[@]}")" "$(printf '%q ' "${accelerated[@]}")" >/dev/null 2>"$work/hyperfine.err"; then
        cat "$work/hyperfine.err"
        failed=1
        continue
    fi
    read -r default_ms accelerated_ms < <(python3 -c '
import json, sys
results = json.load(open(sys.argv[1]))["results"]
print(" ".join("%.1f" % (r["median"] * 1000) for r in results))' "$work/pair.json")
    default_kib=$(peak_kib "${default[@]}") accelerated_kib=$(peak_kib "${accelerated[@]}")
    printf '%-22s %-34s %9s ms %8s KiB\n' "$name" 'defaults (software path)' "$default_ms" "$default_kib"
    printf '%-22s %-34s %9s ms %8s KiB\n' "$name" 'SDL_FRAMEBUFFER_ACCELERATION=1' "$accelerated_ms" "$accelerated_kib"
    printf '%-22s %-34s %12s %12s\n' "$name" 'ratio, defaults / accelerated' \
        "$(awk -v a="$default_ms" -v b="$accelerated_ms" 'BEGIN { printf "%.2f", a / b }')" \
        "$(awk -v a="$default_kib" -v b="$accelerated_kib" 'BEGIN { printf "%.2f", a / b }')"
done
exit "$failed"
