#!/usr/bin/env bash
# The big-number library as the web edition builds it, over GMP and GMP-ECM
# compiled to WebAssembly, run by node: each expression's value, primality
# and factorisation against gp's, and a refusal as the parser's table has it.
#   tests/bignum/node_check.sh [WEB_BUILD_DIR]     (default build/web)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$root/build/web}/lib/bignum/bignum_node_check.js
[ -f "$program" ] || { echo "no $program: build the web preset first" >&2; exit 1; }

expressions=(
    "2^127-1" "2^64-59" "2^64+13" "2^3*3^2*5*1000003" "(2^61-1)^3*65537*999999937"
    "300000000000000378860000000000009853311"   # two 20-digit primes
    "340282366920938463463374607431768211457"   # 2^128 + 1
    "3^4*1000003*(10^50+151)^2"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    for e in "${expressions[@]}"; do
        echo "n = $e; print(\"value \", n);"
        echo "print(\"primality \", if(!isprime(n), \"composite\", n < 2^64, \"prime\", \"probable\"));"
        echo "f = factor(n); print(\"factors\", concat(vector(#f~, i, Str(\" \", f[i, 1], \"^\", f[i, 2]))));"
    done
} | timeout 120 gp -q -f -D parisize=200000000 >"$work/expected"
echo "refused 2 nombre trop grand : plus de 1000 chiffres" >>"$work/expected"

started=$(date +%s%N)
timeout 120 node "$program" "${expressions[@]}" "2^(10^9)" >"$work/actual" 2>"$work/times"
echo "node: $((($(date +%s%N) - started) / 1000000)) ms in all"
cat "$work/times"
if diff "$work/expected" "$work/actual"; then
    echo "node_check: the web build agrees with gp on ${#expressions[@]} expressions"
else
    echo "node_check: the web build differs from gp (above: < gp, > node)" >&2
    exit 1
fi
