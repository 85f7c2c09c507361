# residues_133 on random n: refused exactly when n is not the product of two
# distinct odd primes with at most 1000 units; otherwise its units, residues,
# count and squares, against gp.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/../crosscheck/random.sh"
program=$1
echo 'fits(n) = my(f = factor(n)); n % 2 && #f~ == 2 && f[,2] == [1, 1]~ && eulerphi(n) <= 1000;' >"$facts"
# Odd n only: an even one is refused at once, by the same rule.
for k in $(seq 100); do
    draw 7 748
    n=$((2 * drawn + 1))
    run_instance "$program" "$n"
    if [ "$status" -eq 2 ]; then
        echo "check(!fits($n), \"$n is refused\");" >>"$facts"
        continue
    fi
    block() { echo "$out" | awk -v RS= -v n="$1" 'NR == n'; }
    count=$(block 2 | sed -n 's/.*Nombre de carres = \([0-9]*\).*/\1/p')
    need "$count" "the count line of $n"
    cat >>"$facts" <<GP
n = $n; u = $(block 1 | gp_vector); r = $(block 2 | sed 's/Nombre de carres.*//' | gp_vector);
check($status == 0 && fits(n), "$n is accepted");
check(u == select(j -> gcd(j, n) == 1, [1 .. n - 1]), "the units of $n");
check(r == Set(apply(j -> j^2 % n, u)), "the residues of $n");
check($count == #r && $count == eulerphi(n) / 4, "the count of residues of $n");
check($(block 3 | gp_vector) == r, "the residues of $n again");
check($(block 4 | gp_vector) == apply(j -> j^2 % n, r), "the squares of the residues of $n");
GP
done
gp_verify <"$facts"
