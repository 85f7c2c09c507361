#!/usr/bin/env bash
# sqrt_mod measured, side by side in one run (medians; RUNS, default 5, for
# the whole-program figures):
# - the root modulo a 1024-bit prime p with s = 1, 32 and 128 factors 2 in
#   p − 1, by sqrt_mod's method, by FLINT's fmpz_sqrtmod (bench/sqrt_mod_root,
#   in-process, medians of 7 batches) and by gp's sqrt(Mod(a, p)) (in gp,
#   medians of 7 batches), on the same p and a;
# - all roots modulo a 300-digit n given as a product of 10 primes, the
#   whole program (hyperfine, standard input on /dev/null);
# - sqrt_mod --explain on its default instance, the whole program.
#   bench/sqrt_mod.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]] || [ $# -gt 1 ]; then
    echo "usage: bench/sqrt_mod.sh [RUNS], RUNS a positive count" >&2
    exit 2
fi
for tool in hyperfine gp python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "bench/sqrt_mod.sh needs $tool (Debian's hyperfine, pari-gp, python3)" >&2
        exit 1
    fi
done
scripts/setup.sh bench
. bench/common.sh
build_release sqrt_mod sqrt_mod_root
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'sqrt_mod (build/release, %s, %s, %d cores)\n\n' "$(uname -m)" \
    "$(sed -n 's/^model name\t: //p' /proc/cpuinfo | head -n 1)" "$(nproc)"
printf 'The root modulo a 1024-bit prime, median per root in microseconds:\n'
printf '%5s %12s %12s %12s\n' s sqrt_mod FLINT gp
build/release/bench/sqrt_mod_root 1 32 128 >"$work/roots"
while read -r s p a ours flint; do
    gp_us=$(echo "p = $p; a = $a; n = if ($s >= 64, 20, 200);
        v = vector(7, b, t = getabstime(); for (i = 1, n, sqrt(Mod(a, p))); (getabstime() - t) * 1000. / n);
        printf(\"%.1f\", vecsort(v)[4])" | gp -q)
    printf '%5s %12s %12s %12s\n' "$s" "$ours" "$flint" "$gp_us"
done <"$work/roots"

# n: 10 primes of 30 digits, drawn by gp from a fixed seed, written as their
# product, about 300 digits; a a square modulo n, a unit (2^10 = 1024 roots,
# over 1000: the roots modulo each prime and the basis that combines them),
# or the square of a multiple of the last prime (2^9 = 512 roots, all
# listed).
read -r a a0 n digits < <(echo 'setrand(300); f = vector(10, i, randomprime([10^29, 10^30]));
    n = prod(i = 1, 10, f[i]); x = random(n);
    print(x^2 % n, " ", (x * f[10])^2 % n, " ", strjoin(apply(x -> Str(x), f), "*"), " ", #Str(n))' | gp -q)
printf '\nThe whole program, median wall time over %d runs:\n' "$runs"
printf '  all roots modulo a %s-digit n, 10 primes of 30 digits, a a unit (1024 roots, by prime): %s ms\n' \
    "$digits" "$(median_ms build/release/programs/sqrt_mod/sqrt_mod "$a" "$n")"
printf '  the same n, a the square of a multiple of one prime (512 roots, listed): %s ms\n' \
    "$(median_ms build/release/programs/sqrt_mod/sqrt_mod "$a0" "$n")"
printf '  sqrt_mod --explain on the default: %s ms\n' "$(median_ms build/release/programs/sqrt_mod/sqrt_mod --explain)"
printf '  sqrt_mod on the default: %s ms\n' "$(median_ms build/release/programs/sqrt_mod/sqrt_mod)"
