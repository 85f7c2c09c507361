# sqrt_halving_sieved on random instances: indexes past the last choice
# (4197) too, a below the prime chosen; gp checks the prime chosen from the
# index (or that there is none), then each root, verdict and halving line.
name=sqrt_halving_sieved
# The primes 1 mod 256 that the program's sieve holds, in order.
preamble='sieved = select(q -> q % 256 == 1, primes([2, 40000]));'
instance='k = random(4300); c = select(q -> primepi(q) > k, sieved); print(1 + random(if (#c, c[1] - 1, 46340)), " ", k)'
facts() {
    local out=$1 a=$2 index=$3 p
    if echo "$out" | grep -q "aucun premier egal a 1 \[256\] a partir de l'indice $index "; then
        echo "check(#select(q -> primepi(q) > $index, sieved) == 0, \"no prime 1 mod 256 from index $index\");"
        return
    fi
    p=$(echo "$out" | sed -n 's/^  p = \([0-9]*\) .*/\1/p')
    need "$p" "the header"
    echo "check($p == select(q -> primepi(q) > $index, sieved)[1], \"$p is the prime chosen from index $index\");"
    header_root_facts "$out" "$a" halving
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
