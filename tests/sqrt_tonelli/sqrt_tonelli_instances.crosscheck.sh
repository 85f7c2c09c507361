# sqrt_tonelli on random instances: p a random prime, a below it; each root,
# non-residue verdict and pass of Tonelli-Shanks checked by gp.
name=sqrt_tonelli
instance='p = randomprime([3, 46341]); print(1 + random(p - 1), " ", p)'
facts() {
    header_root_facts "$1" "$2" tonelli
}
. "$(dirname "$0")/../crosscheck/root_instances.sh"
