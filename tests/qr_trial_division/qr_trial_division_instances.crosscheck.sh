# qr_trial_division on random short ranges up to 998000: which numbers are
# printed, the count of trial divisors, and every divisor or verdict prime,
# against gp's factor and isprime.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/../crosscheck/random.sh"
program=$1
echo 'classes = Set([1, 7, 11, 17, 43, 49, 53, 59]);' >"$facts"
for k in $(seq 12); do
    # An odd first, of every magnitude in one range of two and near the top of
    # the table in the other; up to 41 numbers from it.
    if [ $((k % 2)) -eq 0 ]; then
        draw_magnitude 1 19
    else
        draw 800000 997999
    fi
    first=$((drawn | 1))
    draw 0 80
    last=$((first + drawn > 998000 ? 998000 : first + drawn))
    run_instance "$program" "$first" "$last"
    rows=$(echo "$out" | sed -n \
        -e 's/^  \([0-9]*\)  :   (\([0-9]*\))  \*\*\* diviseur = \([0-9]*\)  \*\*\*$/\1,\2,\3/p' \
        -e 's/^  \([0-9]*\)  :   (\([0-9]*\))   \* \1 est un nombre premier$/\1,\2,0/p')
    lines=$(echo "$out" | grep -c '^  [0-9]')
    cat >>"$facts" <<GP
rows = [$(echo "$rows" | sed -n 's/..*/[&]/p' | paste -sd, -)];
n = apply(r -> r[1], rows); count = apply(r -> r[2], rows); d = apply(r -> r[3], rows);
check($status == 0 && #n == $lines, "every printed line from $first to $last has a verdict");
check(n == select(m -> m > 15 && m % 3 && m % 5 && issquare(Mod(15, m)), vector(($last - $first) \\ 2 + 1, i, $first + 2 * (i - 1))), "the numbers from $first to $last with a square root of 15, prime to 15");
check(count == apply(m -> #select(p -> setsearch(classes, p % 60), primes([2, sqrtint(m)])), n), "the count of trial divisors from $first to $last");
check(d == apply(m -> if (isprime(m), 0, factor(m)[1, 1]), n), "smallest factor or prime, from $first to $last");
GP
done
gp_verify <"$facts"
