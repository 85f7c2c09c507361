# jacobi_trace on random (a/b), a any int and b of every magnitude up to
# 2^31 - 1: an even b is refused; otherwise the printed symbol is kronecker's
# and every traced step sign * (a'/b') keeps it.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/../crosscheck/random.sh"
program=$1
for k in $(seq 100); do
    # Three denominators in four made odd; the fourth keeps its parity.
    draw_magnitude 3 31
    b=$drawn
    draw 0 3
    [ "$drawn" -ne 0 ] && b=$((b | 1))
    draw_magnitude 0 31
    a=$drawn
    draw 0 1
    [ "$drawn" -eq 1 ] && a=$((-a))
    run_instance "$program" "$a" "$b"
    if [ "$status" -eq 2 ]; then
        echo "check($b % 2 == 0, \"($a/$b) is refused\");" >>"$facts"
        continue
    fi
    value=$(echo "$out" | sed -n "s|^ ($a/$b) : \(-\{0,1\}[0-9]*\)$|\1|p")
    need "$value" "the result line of ($a/$b)"
    {
        echo "check($status == 0 && $b % 2 && $value == kronecker($a, $b), \"($a/$b) = $value\");"
        echo "$out" | sed -n 's/^ \(-\{0,1\}[0-9]*\) (\([0-9]*\) \([0-9]*\))$/\1 \2 \3/p' | while read -r s x y; do
            echo "check($s * kronecker($x, $y) == kronecker($a, $b), \"($a/$b): step $s ($x $y)\");"
        done
    } >>"$facts"
done
gp_verify <"$facts"
