# sqrt_search on random instances, half of the numbers squares so that both
# answers come up: gp checks the least root, or that there is none.
name=sqrt_search
instance='m = 2 + random(99999); print(if (i % 2, random(m)^2 % m, random(m)), " ", m)'
facts() {
    local out=$1 a=$2 m=$3 x
    x=$(echo "$out" | gp_vector)
    echo "x = $x; check(#x == 1 && if (x[1] == -1, !issquare(Mod($a, $m)) || ($a == 0 && #select(i -> i^2 % $m == 0, [1 .. $m - 1]) == 0), x[1] >= 1 && x[1] < $m && x[1]^2 % $m == $a && #select(i -> i^2 % $m == $a, [1 .. x[1] - 1]) == 0), \"the least root of $a mod $m\");"
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
