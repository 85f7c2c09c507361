# The primes listed are exactly the primes 3 <= p < 100 with kronecker(17, p) = 1.
. "$(dirname "$0")/../crosscheck/lib.sh"
listed=$(transcript "$1" | sed -n 's/.*pour p = //p' | gp_vector)
gp_verify <<GP
check($listed == select(p -> kronecker(17, p) == 1, primes([3, 99])), "the primes modulo which 17 is a square");
GP
