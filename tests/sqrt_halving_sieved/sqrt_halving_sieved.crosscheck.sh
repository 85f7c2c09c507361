# The prime is the first one from the 3501st prime on that is 1 mod 256; the
# root printed is a square root, h is the least non-residue, and every line
# halves the exponents of a^exp1 . h^exp2 = 1.
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
read -r a p r < <(echo "$out" | sed -n 's/^ Racine carree de \([0-9]*\) modulo \([0-9]*\) = \([0-9]*\)$/\1 \2 \3/p')
h=$(echo "$out" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
{
    root_facts "$a" "$p" "$r" "$h"
    halving_line_facts "$out" "$a" "$p" "$r" "$h"
    echo "check($p == vecmin(select(q -> q % 256 == 1, primes([prime(3501), 40000]))), \"$p is the first prime from the 3501st on that is 1 mod 256\");"
} | gp_verify
