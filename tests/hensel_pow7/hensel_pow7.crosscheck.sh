# The first roots are the least root of c = 2 modulo 7 and its negative, with
# the inverses of their doubles; for each 7^i the two roots printed are all
# the roots of x^2 = c mod 7^i, from gp's 7-adic roots.
. "$(dirname "$0")/../crosscheck/lib.sh"
c=2
out=$(transcript "$1")
{
    hensel_start_facts "$out" "$c" 7
    echo "$out" | sed -n 's/^ p^\([0-9]*\) = \([0-9]*\)  *\([0-9]*\) \([0-9]*\).*$/\1 \2 \3 \4/p' | {
        lines=0
        while read -r i P a b; do
            lines=$((lines + 1))
            echo "check($P == 7^$i && Set([$a, $b]) == Set(apply(t -> truncate(t) % 7^$i, polrootspadic(x^2 - $c, 7, $i))), \"the roots mod 7^$i\");"
        done
        echo "check($lines == 7, \"seven powers of seven, 7^2 to 7^8\");"
    }
} | gp_verify

# Hensel's lemma lifts a root that exists: every n of [1, p) modulo a few
# primes is run, and the program must accept it exactly when gp's
# kronecker(n, p) = 1, and otherwise refuse it with one line naming n.
for p in 3 5 7 11 13 17 19 23; do
    for ((n = 1; n < p; n++)); do
        err=$(timeout "$limit" "$1" "$n" "$p" 2 </dev/null 2>&1 >/dev/null)
        status=$?
        if [ $status -eq 2 ]; then
            [ "$err" = "hensel_pow7: n = $n : doit etre un carre non nul modulo p" ] ||
                echo "check(0, \"the refusal of $n mod $p names n and its condition\");"
        fi
        echo "check($status == if (kronecker($n, $p) == 1, 0, 2), \"hensel_pow7 $n $p 2: exit $status\");"
    done
done | gp_verify
