# For each 7^i the two roots printed are all the roots of x^2 = c mod 7^i
# with c = 2, from gp's 7-adic roots.
. "$(dirname "$0")/lib.sh"
c=2
out=$(transcript "$1")
echo "$out" | sed -n 's/^ p^\([0-9]*\) = \([0-9]*\)  *\([0-9]*\) \([0-9]*\).*$/\1 \2 \3 \4/p' | {
    lines=0
    while read -r i P a b; do
        lines=$((lines + 1))
        echo "check($P == 7^$i && Set([$a, $b]) == Set(apply(t -> truncate(t) % 7^$i, polrootspadic(x^2 - $c, 7, $i))), \"the roots mod 7^$i\");"
    done
    echo "check($lines == 7, \"seven powers of seven, 7^2 to 7^8\");"
} | gp_verify
