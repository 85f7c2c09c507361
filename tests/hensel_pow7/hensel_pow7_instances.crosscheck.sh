# hensel_pow7 on random instances, small and large primes alike: gp checks
# the roots of each stage p^2 ... p^k, and that a non-residue n is refused.
name=hensel_pow7
instance='p = randomprime([3, if (i % 2, 50, 46340)]); k = 2; while (p^(k + 1) < 2^31, k++); print(1 + random(p - 1), " ", p, " ", 2 + random(k - 1))'
# Hensel's lemma lifts a root that exists: a non-residue is refused.
status_expected() {
    echo "if (kronecker($1, $2) == 1, 0, 2)"
}
facts() {
    # A non-residue n is refused: nothing on standard output.
    local out=$1 n=$2 p=$3 k=$4 stages
    stages=$(echo "$out" | sed -n 's/^ p^\([0-9]*\) = \([0-9]*\)    \([0-9]*\) \([0-9]*\)\(.*\)$/\1 \2 \3 \4 \5/p')
    echo "check($(echo "$stages" | grep -c .) == if (kronecker($n, $p) == 1, $k - 1, 0), \"one stage for each $p^2 .. $p^$k, none for a non-residue\");"
    if [ -n "$stages" ]; then
        hensel_start_facts "$out" "$n" "$p"
        echo "$stages" | while read -r i P a b marks; do
            echo "check($P == $p^$i && $a + $b == $P && Mod($a, $P)^2 == $n && \"$marks\" == \"\", \"the roots of $n mod $p^$i\");"
        done
    fi
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
