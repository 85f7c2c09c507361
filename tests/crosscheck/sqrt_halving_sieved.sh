# The prime is the first one from the 3501st prime on that is 1 mod 256; the
# root printed is a square root and h is the least non-residue.
. "$(dirname "$0")/lib.sh"
out=$(transcript "$1")
p=$(echo "$out" | sed -n 's/^ Racine carree de [0-9]* modulo \([0-9]*\) = [0-9]*$/\1/p')
{
    printed_root_facts "$out"
    echo "check($p == vecmin(select(q -> q % 256 == 1, primes([prime(3501), 40000]))), \"$p is the first prime from the 3501st on that is 1 mod 256\");"
} | gp_verify
