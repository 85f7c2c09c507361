# Which numbers are printed, the divisor count and every verdict, against gp.
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
# One "n count divisor" row per printed number, divisor 0 for a prime verdict.
rows=$(echo "$out" | sed -n \
    -e 's/^  \([0-9]*\)  :   (\([0-9]*\))  \*\*\* diviseur = \([0-9]*\)  \*\*\*$/\1,\2,\3/p' \
    -e 's/^  \([0-9]*\)  :   (\([0-9]*\))   \* \1 est un nombre premier$/\1,\2,0/p')
need "$rows" "the rows"
lines=$(echo "$out" | grep -c '^  [0-9]')
gp_verify <<GP
rows = [$(echo "$rows" | paste -sd';' -)];
n = rows[,1]~; count = rows[,2]~; d = rows[,3]~;
check(#n == $lines, "every printed line has a verdict");
check(n == select(m -> m % 3 && m % 5 && issquare(Mod(15, m)), vector(138, i, 300723 + 2 * i)), "the numbers with a square root of 15, prime to 15");
trial = #select(p -> setsearch(Set([1, 7, 11, 17, 43, 49, 53, 59]), p % 60), primes([2, 548]));
check(count == vector(#n, i, trial), "the count of trial divisors");
check(d == apply(m -> if (isprime(m), 0, factor(m)[1, 1]), n), "smallest factor or prime");
GP
