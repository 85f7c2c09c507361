# gp facts on the result of a sqrt_mod transcript: the count line
# "Nombre de racines carrees de A modulo N : K" and the root lines "  x = R".
#   roots_facts TRANSCRIPT SEARCH [COUNT]
# Each root squares to A modulo N, the roots are distinct and increasing, K
# is their number when they are listed (K ≤ 1000), and K is COUNT when given;
# SEARCH 1: the roots are exactly those that gp finds by trying every x < N.
roots_facts() {
    local out=$1 search=$2 count=${3:-} line a n k roots
    line=$(echo "$out" | sed -n 's/^ Nombre de racines carrees de \([0-9]*\) modulo \([0-9]*\) : \([0-9]*\)$/\1 \2 \3/p')
    need "$line" "the count line"
    read -r a n k <<<"$line"
    roots=$(echo "$out" | sed -n 's/^  x = \([0-9]*\)$/\1/p' | paste -sd, -)
    echo "a = $a; n = $n; k = $k; r = [$roots];"
    echo 'check(#r == 0 || #r == k, "the count is the number of roots listed");'
    echo 'check(k <= 1000 || #r == 0, "no list beyond 1000 roots");'
    echo 'check(k > 1000 || #r == k, "every root listed up to 1000");'
    echo 'check(vecsort(r, , 8) == r && #Set(r) == #r, "the roots increase, each once");'
    echo 'for (i = 1, #r, check(0 <= r[i] && r[i] < n && Mod(r[i], n)^2 == Mod(a, n), Str(r[i], "^2 = ", a, " mod ", n)));'
    if [ "$search" = 1 ]; then
        echo 'check(r == select(x -> Mod(x, n)^2 == Mod(a, n), [0 .. n - 1]), "the roots are those of the search");'
    fi
    if [ -n "$count" ]; then
        echo "check(k == $count, Str(\"the count \", k, \" is $count\"));"
    fi
    echo "$out" | grep -q FAUX && echo 'check(0, "a root is marked FAUX");'
    true
}
