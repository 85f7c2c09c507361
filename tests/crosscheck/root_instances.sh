# A square-root program on instances drawn at random within its ranges: gp
# draws them (seed: CROSSCHECK_SEED, or 1), the program runs on each, and gp checks
# every printed root, least non-residue, non-residue verdict and chosen prime,
# and the working that led to each root.
#   root_instances.sh PROGRAM-NAME BINARY   (through <name>_instances.sh)
. "$(dirname "$0")/lib.sh"
name=$1 program=$2 seed=${CROSSCHECK_SEED:-1}
count=25

# The primes 1 mod 256 that sqrt_halving_sieved's sieve holds, in order.
sieved='sieved = select(q -> q % 256 == 1, primes([2, 40000]));'

# One instance a line, its arguments separated by blanks.
draw() {
    timeout "$limit" gp -q <<GP
setrand($seed);
$sieved
for (i = 1, $count, $1);
GP
}

case $name in
sqrt_tonelli) instances=$(draw 'p = randomprime([3, 46341]); print(1 + random(p - 1), " ", p)') ;;
sqrt_halving_small) instances=$(draw 'p = randomprime([5, 46341], Mod(1, 4)); print(1 + random(p - 1), " ", p)') ;;
sqrt_halving_large) instances=$(draw 'p = randomprime([5, 65535], Mod(1, 4)); print(1 + random(p - 1), " ", p)') ;;
sqrt_halving_sieved)
    # Indexes past the last choice (4197) too; a below the prime chosen.
    instances=$(draw 'k = random(4300); c = select(q -> primepi(q) > k, sieved); print(1 + random(if (#c, c[1] - 1, 46340)), " ", k)') ;;
sqrt_search)
    # Half of the numbers squares, so that both answers come up.
    instances=$(draw 'm = 2 + random(99999); print(if (i % 2, random(m)^2 % m, random(m)), " ", m)') ;;
sqrt_pow2) instances=$(draw 'print(8 * (random(2^29) - 2^28) + 1, " ", 4 + random(12))') ;;
hensel_pow7)
    instances=$(draw 'p = randomprime([3, if (i % 2, 50, 46340)]); k = 2; while (p^(k + 1) < 2^31, k++); print(1 + random(p - 1), " ", p, " ", 2 + random(k - 1))') ;;
*)
    echo "no random instances for $name"
    exit 1 ;;
esac
[ "$(echo "$instances" | wc -l)" -eq "$count" ] || { echo "gp drew no instances (seed $seed)"; exit 1; }

# The facts of a root r, with h, of a modulo p, of a transcript without FAUX,
# and of its working: the passes of sqrt_tonelli, the halving lines of the others.
answer_facts() {
    local out=$1 a=$2 p=$3 r=$4 h=$5
    echo "check($(echo "$out" | grep -c FAUX) == 0, \"no FAUX for $a mod $p\");"
    root_facts "$a" "$p" "$r" "$h"
    if [ "$name" = sqrt_tonelli ]; then
        tonelli_pass_facts "$out" "$a" "$p" "$r" "$h"
    else
        halving_line_facts "$out" "$a" "$p" "$r" "$h"
    fi
}

# gp facts for one run's transcript.
facts() {
    local out=$1
    shift
    case $name in
    sqrt_tonelli | sqrt_halving_small | sqrt_halving_sieved)
        local a=$1 p r h
        if echo "$out" | grep -q "aucun premier egal a 1 \[256\] a partir de l'indice $2 "; then
            echo "check(#select(q -> primepi(q) > $2, sieved) == 0, \"no prime 1 mod 256 from index $2\");"
            return
        fi
        p=$(echo "$out" | sed -n 's/^  p = \([0-9]*\) .*/\1/p')
        need "$p" "the header"
        [ "$name" = sqrt_halving_sieved ] &&
            echo "check($p == select(q -> primepi(q) > $2, sieved)[1], \"$p is the prime chosen from index $2\");"
        if echo "$out" | grep -q " $a n'est pas un carre $"; then
            echo "check(kronecker($a, $p) == -1, \"$a is a non-residue mod $p\");"
            return
        fi
        r=$(echo "$out" | sed -n "s/^ Racine carree de $a modulo $p = \([0-9]*\)\$/\1/p")
        h=$(echo "$out" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
        answer_facts "$out" "$a" "$p" "$r" "$h" ;;
    sqrt_halving_large)
        local a=$1 p=$2 r h
        if [ "$out" = " $a n'est pas un carre " ]; then
            echo "check(kronecker($a, $p) == -1, \"$a is a non-residue mod $p\");"
            return
        fi
        r=$(echo "$out" | sed -n 's/^Racine carree = \([0-9]*\)$/\1/p')
        h=$(echo "$out" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
        answer_facts "$out" "$a" "$p" "$r" "$h" ;;
    sqrt_search)
        local a=$1 m=$2 x
        x=$(echo "$out" | gp_vector)
        echo "x = $x; check(#x == 1 && if (x[1] == -1, !issquare(Mod($a, $m)) || ($a == 0 && #select(i -> i^2 % $m == 0, [1 .. $m - 1]) == 0), x[1] >= 1 && x[1] < $m && x[1]^2 % $m == $a && #select(i -> i^2 % $m == $a, [1 .. x[1] - 1]) == 0), \"the least root of $a mod $m\");" ;;
    sqrt_pow2)
        local a=$1 k=$2 lines
        lines=$(echo "$out" | sed -n 's/^ modulo 2^\([0-9]*\) : *solutions : \([0-9 ]*\)$/\1 \2/p')
        echo "check($(echo "$lines" | grep -c .) == $k - 3, \"one line for each 2^4 .. 2^$k\");"
        echo "$lines" | while read -r e roots; do
            echo "s = [$(echo "$roots" | tr -s ' ' ',')]; check(#Set(s) == 4 && #select(x -> Mod(x, 2^$e)^2 != $a, s) == 0, \"four roots of $a mod 2^$e\");"
        done ;;
    hensel_pow7)
        # A non-residue n is refused: nothing on standard output.
        local n=$1 p=$2 k=$3 stages
        stages=$(echo "$out" | sed -n 's/^ p^\([0-9]*\) = \([0-9]*\)    \([0-9]*\) \([0-9]*\)\(.*\)$/\1 \2 \3 \4 \5/p')
        echo "check($(echo "$stages" | grep -c .) == if (kronecker($n, $p) == 1, $k - 1, 0), \"one stage for each $p^2 .. $p^$k, none for a non-residue\");"
        if [ -n "$stages" ]; then
            hensel_start_facts "$out" "$n" "$p"
            echo "$stages" | while read -r i P a b marks; do
                echo "check($P == $p^$i && $a + $b == $P && Mod($a, $P)^2 == $n && \"$marks\" == \"\", \"the roots of $n mod $p^$i\");"
            done
        fi ;;
    esac
}

{
    echo "$sieved"
    while read -r -a args; do
        out=$(timeout 10 "$program" "${args[@]}" </dev/null 2>/dev/null)
        status=$?
        if [ "$name" = hensel_pow7 ]; then
            # Hensel's lemma lifts a root that exists: a non-residue is refused.
            echo "check($status == if (kronecker(${args[0]}, ${args[1]}) == 1, 0, 2), \"$name ${args[*]}: exit $status\");"
        else
            echo "check($status == 0, \"$name ${args[*]} ran (exit $status)\");"
        fi
        facts "$out" "${args[@]}"
    done <<<"$instances"
} | gp_verify || {
    echo "random instances of $name: seed $seed (CROSSCHECK_SEED=$seed reproduces them)"
    exit 1
}
