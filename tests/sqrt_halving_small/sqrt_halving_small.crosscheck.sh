# The root printed is a square root of a modulo the prime p, h is the least
# non-residue, and every line halves the exponents of a^exp1 . h^exp2 = 1.
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
read -r a p r < <(echo "$out" | sed -n 's/^ Racine carree de \([0-9]*\) modulo \([0-9]*\) = \([0-9]*\)$/\1 \2 \3/p')
h=$(echo "$out" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
{
    root_facts "$a" "$p" "$r" "$h"
    halving_line_facts "$out" "$a" "$p" "$r" "$h"
} | gp_verify
