# primes_17_square on random (a, limit), a of every magnitude in its range: the
# primes listed are exactly the primes 3 <= p <= limit with kronecker(a, p) = 1.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/../crosscheck/random.sh"
program=$1
parameter_range "$program" a
a_most=$most
parameter_range "$program" limit
limit_least=$least limit_most=$most
for k in $(seq 25); do
    draw_magnitude 0 15
    a=$((drawn > a_most ? drawn - a_most : drawn))
    draw "$limit_least" "$limit_most"
    limit=$drawn
    run_instance "$program" "$a" "$limit"
    header=$(echo "$out" | sed -n "s/^  $a est un carr.* pour p = .*/found/p")
    need "$header" "the line of $a up to $limit"
    listed=$(echo "$out" | sed -n 's/.*pour p = //p' | gp_vector)
    echo "check($status == 0 && $listed == select(p -> kronecker($a, p) == 1, primes([3, $limit])), \"the primes up to $limit where $a is a square\");" >>"$facts"
done
gp_verify <"$facts"
