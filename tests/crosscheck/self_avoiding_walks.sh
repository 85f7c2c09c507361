# The figures self_avoiding_walks draws (one flip each) are a quarter of the
# six-step self-avoiding walks, which gp enumerates over all 4^6 step
# sequences, on two pages, and the count printed is theirs.
#   self_avoiding_walks.sh SELF_AVOIDING_WALKS KEY_PRESSES_LIBRARY
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_gallery "$1" walks "$2" || { echo "self_avoiding_walks failed"; exit 1; }
read -r figures waits <"$work/walks.log"
printed=$(sed -n 's/^  Nombre(6)=\([0-9]*\)$/\1/p' "$work/walks.out")
need "$figures" "the figures of self_avoiding_walks"
need "$printed" "the count of self_avoiding_walks"
gp_verify <<GP
saw(n) = { my(d = [[1, 0], [0, 1], [-1, 0], [0, -1]], c = 0);
  forvec(v = vector(n, i, [1, 4]), my(p = [[0, 0]], q = [0, 0], ok = 1);
    for (i = 1, n, q += d[v[i]]; if (setsearch(Set(p), q), ok = 0; break); p = concat(p, [q]));
    c += ok);
  c; }
print("self_avoiding_walks: $figures figures, $waits waits, count $printed");
check(4 * $figures == saw(6), "a quarter of the six-step self-avoiding walks");
check($printed == $figures && $waits == 2, "the count printed, two pages");
GP
