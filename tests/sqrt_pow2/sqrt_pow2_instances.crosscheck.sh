# sqrt_pow2 on random instances, a = 1 mod 8 of either sign: gp checks the
# four roots printed modulo each 2^4 ... 2^k.
name=sqrt_pow2
instance='print(8 * (random(2^29) - 2^28) + 1, " ", 4 + random(12))'
facts() {
    local out=$1 a=$2 k=$3 lines
    lines=$(echo "$out" | sed -n 's/^ modulo 2^\([0-9]*\) : *solutions : \([0-9 ]*\)$/\1 \2/p')
    echo "check($(echo "$lines" | grep -c .) == $k - 3, \"one line for each 2^4 .. 2^$k\");"
    echo "$lines" | while read -r e roots; do
        echo "s = [$(echo "$roots" | tr -s ' ' ',')]; check(#Set(s) == 4 && #select(x -> Mod(x, 2^$e)^2 != $a, s) == 0, \"four roots of $a mod 2^$e\");"
    done
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
