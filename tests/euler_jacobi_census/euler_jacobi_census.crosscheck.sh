# The composites examined, phi(N)/2 and each agreement count, against gp.
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
# One "N count half" row per composite.
rows=$(echo "$out" | awk '/^  N= / { n = $2 } /^ \*\*\*\* / { print n, $2, $7 }' | sed 's/\*.*//')
total=$(echo "$out" | sed -n 's/^ Nombre de composites) \([0-9]*\)$/\1/p')
need "$rows" "the rows"
need "$total" "the number of composites"
gp_verify <<GP
rows = [$(echo "$rows" | sed 's/ /,/g' | paste -sd';' -)];
N = rows[,1]~; count = rows[,2]~; half = rows[,3]~;
agree(n) = sum(i = 2, n - 1, my(j = kronecker(i, n)); if (j == -1, j = n - 1); j == lift(Mod(i, n)^((n - 1) / 2)));
check(N == select(n -> !isprime(n), vector(249, i, 2 * i + 1)), "the odd composites below 500");
check($total == #N, "the number of composites");
check(half == apply(n -> eulerphi(n) / 2, N), "phi(N)/2");
check(count == apply(agree, N), "the agreement counts");
GP
