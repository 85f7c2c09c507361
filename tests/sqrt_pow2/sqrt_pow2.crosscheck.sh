# For each 2^k the four roots printed are all the roots of x^2 = c mod 2^k.
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
c=$(echo "$out" | sed -n 's/^ EQUATION  X^2 = \([0-9]*\) .*/\1/p')
need "$c" "the equation"
echo "$out" | sed -n 's/^ modulo 2^\([0-9]*\) : *solutions : \([0-9 ]*\).*$/\1 \2/p' | {
    lines=0
    while read -r k roots; do
        lines=$((lines + 1))
        echo "k = $k; s = [$(echo "$roots" | tr -s ' ' ',')];"
        echo "check(#s == 4 && Set(s) == select(x -> x^2 % 2^k == $c % 2^k, [0 .. 2^k - 1]), Str(\"the roots mod 2^\", k));"
    done
    echo "check($lines == 12, \"twelve powers of two, 2^4 to 2^15\");"
} | gp_verify
