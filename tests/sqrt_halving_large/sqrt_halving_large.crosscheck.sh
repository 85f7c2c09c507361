# No header: a and h come from the first equation a^((p-1)/2) . h^(p-1) = 1;
# the root printed is a square root, h the least non-residue, and every line
# halves the exponents of a^exp1 . h^exp2 = 1.
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
read -r a h p1 < <(echo "$out" | sed -n 's/.*   \([0-9]*\)^[0-9]* \. \([0-9]*\)^\([0-9]*\) = 1.*/\1 \2 \3/p' | head -n 1)
r=$(echo "$out" | sed -n 's/^Racine carree = \([0-9]*\)$/\1/p')
need "$p1" "the opening equation"
{
    root_facts "$a" "$((p1 + 1))" "$r" "$h"
    halving_line_facts "$out" "$a" "$((p1 + 1))" "$r" "$h"
} | gp_verify
