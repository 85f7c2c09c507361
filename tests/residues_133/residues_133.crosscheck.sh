# The units, the residues, their count and their squares modulo n = 133 = 7 x 19.
. "$(dirname "$0")/../crosscheck/lib.sh"
n=133
out=$(transcript "$1")
# Blocks are separated by an empty line: units, residues with the count, the
# residues again, their squares.
block() { echo "$out" | awk -v RS= -v n="$1" 'NR == n' ; }
units=$(block 1 | gp_vector)
residues=$(block 2 | sed 's/Nombre de carres.*//' | gp_vector)
count=$(block 2 | sed -n 's/.*Nombre de carres = \([0-9]*\).*/\1/p')
again=$(block 3 | gp_vector)
squares=$(block 4 | gp_vector)
need "$count" "the count line"
gp_verify <<GP
n = $n; u = $units; r = $residues; r2 = $again; s = $squares;
check(u == select(j -> gcd(j, n) == 1, [1 .. n - 1]), "the units in increasing order");
check(r == Set(apply(j -> j^2 % n, u)), "the distinct squares of the units, increasing");
check($count == #r && $count == eulerphi(n) / 4, "the count of residues");
check(r2 == r, "the residues listed again");
check(s == apply(j -> j^2 % n, r), "the squares of the residues, in their order");
GP
