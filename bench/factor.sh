#!/usr/bin/env bash
# Factorisation from scratch of semiprimes of 40, 50 and 60 digits (two primes
# of half the digits each, drawn by gp with fixed seeds), by the big-number
# library (bench/factor_time.cpp, trial division, rho and GMP-ECM) and by
# gp's factor, side by side in one run: each instance's wall time, and the
# median per size.
#   bench/factor.sh [INSTANCES]   per size (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

instances=${1:-5}
if ! [[ $instances =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bench/factor.sh [INSTANCES], INSTANCES a positive count" >&2
    exit 2
fi
command -v gp >/dev/null 2>&1 || { echo "bench/factor.sh needs gp (Debian's pari-gp)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. bench/common.sh
build_release factor_time

# Either method has an hour per instance: a figure, never a give-up.
effort=3600
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

printf 'Factorisation from scratch, wall time in ms (%s, %s)\n\n' "$(uname -m)" \
    "$(sed -n 's/^model name\t: //p' /proc/cpuinfo | head -n 1)"
printf '| Digits | n | bignum | gp factor |\n|---|---|---|---|\n'
for digits in 40 50 60; do
    half=$((digits / 2))
    gp -q -f >"$work/n" <<GP
for(i = 1, $instances, setrand($digits * 1000 + i); \
    p = nextprime(10^($half - 1) + random(9 * 10^($half - 1))); \
    q = nextprime(10^($half - 1) + random(9 * 10^($half - 1))); print(p * q))
GP
    mapfile -t values <"$work/n"
    build/release/bench/factor_time "$effort" "${values[@]}" >"$work/ours"
    : >"$work/gp"
    for n in "${values[@]}"; do
        echo "t = getwalltime(); f = factor($n); if(#f~ != 2, error(\"not split\")); print(getwalltime() - t)" |
            gp -q -f -D parisize=200000000 >>"$work/gp"
    done
    for i in "${!values[@]}"; do
        ours=$(sed -n "$((i + 1))p" "$work/ours")
        [ "${ours#* }" = 2 ] || { echo "bignum did not split ${values[i]}: $ours" >&2; exit 1; }
        printf '| %d | %s | %s | %s |\n' "$digits" "${values[i]}" "${ours%% *}" "$(sed -n "$((i + 1))p" "$work/gp")"
    done
    printf '| %d | median | %s | %s |\n' "$digits" "$(cut -d' ' -f1 "$work/ours" | median)" "$(median <"$work/gp")"
done
