# The number printed is the least x in [1, m) with x^2 = a mod m (a, m: arguments 2 and 3).
. "$(dirname "$0")/lib.sh"
x=$(transcript "$1" | gp_vector)
gp_verify <<GP
a = $2; m = $3; x = $x;
check(#x == 1 && x[1] == vecmin(select(i -> i^2 % m == a, [1 .. m - 1])), "the least root of a mod m");
GP
