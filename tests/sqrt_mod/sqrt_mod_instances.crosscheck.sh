# sqrt_mod on instances drawn by gp from a fixed seed (CROSSCHECK_SEED):
# - every n below 10^5 drawn: the roots printed are exactly those of gp's search;
# - n of 20 to 300 digits written as a product of known prime powers (2^k, p^k
#   with p | a, a prime written twice, p ≡ 1, 3, 5, 7 (mod 8)): each root
#   squares to a, the roots are distinct, and the count is the product over
#   factor(n) (from the primes drawn, which gp cannot find again in time) of
#   gp's counts modulo each prime power, a rule gp first checks against its
#   own search on every p^k < 300 and every a.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/roots_facts.sh"
program=$1
seed=${CROSSCHECK_SEED:-1729}
instances=$(timeout "$limit" gp -q 2>&1 <<GP
default(colors, "no");
setrand($seed);
\\\\ The roots of x^2 = a modulo p^k: p^(k\\2) when p^k | a; none for an odd
\\\\ power p^e of p in a; else p^(e/2) times those of the unit u = a / p^e
\\\\ modulo p^(k-e): 2 or 0 by Legendre for odd p; 1, 2 or 0, 4 or 0 for 2.
{count(a, p, k) =
  my(q = p^k, c = a % q, e, u, j);
  if (c == 0, return(p^(k \\ 2)));
  e = valuation(c, p); if (e % 2, return(0));
  u = c / p^e; j = k - e;
  p^(e / 2) * if (p > 2, if (kronecker(u, p) == 1, 2, 0),
                  if (j == 1, 1, j == 2, if (u % 4 == 1, 2, 0), if (u % 8 == 1, 4, 0)));}
bad = 0;
{forprime(p = 2, 300, for (k = 1, logint(299, p), q = p^k;
  for (a = 0, q - 1, if (count(a, p, k) != #select(x -> Mod(x, q)^2 == Mod(a, q), [0 .. q - 1]), bad++))));}
if (bad, print("RULE ", bad, " prime powers where the rule miscounts"));
total(a, f) = prod(i = 1, #f~, count(a, f[i, 1], f[i, 2]));
\\\\ Small n: any a, sometimes a multiple of a prime of n.
{for (t = 1, 25, n = random(10^5) + 1; a = random(2 * n) - n;
  if (t % 3 == 0, f = factor(n); if (#f~, a = a * f[random(#f~) + 1, 1]));
  print("S\t", a, "\t", n, "\t", total(a, factor(n))));}
\\\\ Large n as a product of prime powers, each kind in turn.
prime_of(d, r) = my(p = 0); until (p % 8 == r, p = randomprime([10^(d - 1), 10^d])); p;
{for (t = 1, 12,
  my(digits = 20 + random(281), fs = List(), n = 1, text = "", a, x);
  listput(fs, [2, 1 + random(12)]);
  listput(fs, [prime_of(5, 1 + 2 * (t % 4)), 1 + random(3)]);
  while (#Str(n = prod(i = 1, #fs, fs[i][1]^fs[i][2])) < digits,
    listput(fs, [prime_of(2 + random(min(60, digits)), [1, 3, 5, 7][random(4) + 1]), 1 + (random(3) == 0)]));
  /* A prime written twice, on every third draw. */
  if (t % 3 == 1, listput(fs, fs[2]); n *= fs[2][1]^fs[2][2]);
  x = random(n); a = x^2 % n;
  /* p | a: a times an even power of the second prime, times its odd power on every third draw. */
  if (t % 2 == 0, a = a * fs[2][1]^(2 * random(2) + (t % 6 == 0)) % n);
  if (t % 5 == 0, a = random(n));
  for (i = 1, #fs, text = Str(text, if (i > 1, "*", ""), fs[i][1], "^", fs[i][2]));
  /* factor(n) from the factors drawn, each prime once. */
  print("L\t", a, "\t", text, "\t", total(a, matreduce(matrix(#fs, 2, i, j, fs[i][j])))));}
GP
)
if [ $? -ne 0 ] || echo "$instances" | grep -q '^RULE\|\*\*\*'; then
    echo "gp could not draw the instances: $instances"
    exit 1
fi
failures=0 cases=0
while IFS=$'\t' read -r kind a n count; do
    cases=$((cases + 1))
    out=$(timeout "$limit" "$program" "$a" "$n" </dev/null)
    status=$?
    search=0
    [ "$kind" = S ] && search=1
    if [ $status -ne 0 ] || ! roots_facts "$out" "$search" "$count" | gp_verify >/dev/null; then
        echo "FAIL (seed $seed): sqrt_mod $a $n (exit $status)"
        roots_facts "$out" "$search" "$count" | gp_verify | grep FAIL | head -5
        failures=$((failures + 1))
    fi
done <<<"$instances"
echo "$cases instances ($(echo "$instances" | awk -F "\t" '$4 > 0' | wc -l) with roots), $failures failed (seed $seed)"
[ "$failures" -eq 0 ] && [ "$cases" -ge 30 ]
