# The number printed is the least x in [1, m) with x^2 = a mod m, for a = 5, m = 11.
. "$(dirname "$0")/../crosscheck/lib.sh"
a=5 m=11
x=$(transcript "$1" | gp_vector)
gp_verify <<GP
a = $a; m = $m; x = $x;
check(#x == 1 && x[1] == vecmin(select(i -> i^2 % m == a, [1 .. m - 1])), "the least root of a mod m");
GP
