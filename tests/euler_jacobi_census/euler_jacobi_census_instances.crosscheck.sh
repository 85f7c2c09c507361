# euler_jacobi_census below random limits: the composites examined, phi(N)/2,
# every agreement count and the mean ratio, against gp.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/../crosscheck/random.sh"
program=$1
# Each count is worked out once, whichever limits share its N.
cat >"$facts" <<'GP'
known = Map();
agree(n) = {
    my(c);
    if (mapisdefined(known, n, &c), return(c));
    c = sum(i = 2, n - 1, my(j = kronecker(i, n)); if (j == -1, j = n - 1); j == lift(Mod(i, n)^((n - 1) / 2)));
    mapput(known, n, c);
    c;
}
GP
parameter_range "$program" limit
for k in 1 2 3; do
    draw "$least" "$most"
    limit=$drawn
    run_instance "$program" "$limit"
    rows=$(echo "$out" | awk '/^  N= / { n = $2 } /^ \*\*\*\* / { print n, $2, $7 }' | sed 's/\*.*//')
    total=$(echo "$out" | sed -n 's/^ Nombre de composites) \([0-9]*\)$/\1/p')
    mean=$(echo "$out" | sed -n 's/^ Nombre cas d.*galite = \([0-9.]*\)   phi\/2$/\1/p')
    need "$rows" "the rows below $limit"
    need "$total" "the number of composites below $limit"
    need "$mean" "the mean ratio below $limit"
    cat >>"$facts" <<GP
rows = [$(echo "$rows" | sed 's/ /,/g' | paste -sd';' -)];
N = rows[,1]~; count = rows[,2]~; half = rows[,3]~;
check($status == 0, "the census below $limit ran");
check(N == select(n -> n % 2 && !isprime(n), [3 .. $limit - 1]), "the odd composites below $limit");
check($total == #N, "the number of composites below $limit");
check(half == apply(n -> eulerphi(n) / 2, N), "phi(N)/2 below $limit");
check(count == apply(agree, N), "the agreement counts below $limit");
check(abs($mean - sum(i = 1, #N, count[i] / half[i]) / #N) <= 0.0005 + 1e-6, "the mean ratio below $limit");
GP
done
gp_verify <"$facts"
