# sqrt_halving_large on random instances: p a random prime 1 mod 4 up to
# 65535, a below it; each root, non-residue verdict and halving line checked
# by gp.
name=sqrt_halving_large
instance='p = randomprime([5, 65535], Mod(1, 4)); print(1 + random(p - 1), " ", p)'
facts() {
    local out=$1 a=$2 p=$3 r h
    if [ "$out" = " $a n'est pas un carre " ]; then
        echo "check(kronecker($a, $p) == -1, \"$a is a non-residue mod $p\");"
        return
    fi
    r=$(echo "$out" | sed -n 's/^Racine carree = \([0-9]*\)$/\1/p')
    h=$(echo "$out" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
    answer_facts "$out" "$a" "$p" "$r" "$h" halving
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
