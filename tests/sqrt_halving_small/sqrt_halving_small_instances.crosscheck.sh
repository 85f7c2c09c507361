# sqrt_halving_small on random instances: p a random prime 1 mod 4, a below
# it; each root, non-residue verdict and halving line checked by gp.
name=sqrt_halving_small
instance='p = randomprime([5, 46341], Mod(1, 4)); print(1 + random(p - 1), " ", p)'
facts() {
    header_root_facts "$1" "$2" halving
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
