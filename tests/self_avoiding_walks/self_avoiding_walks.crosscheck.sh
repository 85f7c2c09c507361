# The figures self_avoiding_walks draws (one flip each) are a quarter of the
# k-step self-avoiding walks, which gp enumerates over all 4^k step
# sequences, for every k it accepts (1 to 7; 8 refused), and the count
# printed is theirs; the six-step walks on two pages.
#   self_avoiding_walks.crosscheck.sh SELF_AVOIDING_WALKS KEY_PRESSES_LIBRARY
. "$(dirname "$0")/../crosscheck/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo 'saw(n) = { my(d = [[1, 0], [0, 1], [-1, 0], [0, -1]], c = 0);
  forvec(v = vector(n, i, [1, 4]), my(p = [[0, 0]], q = [0, 0], ok = 1);
    for (i = 1, n, q += d[v[i]]; if (setsearch(Set(p), q), ok = 0; break); p = concat(p, [q]));
    c += ok);
  c; }'
    for k in 1 2 3 4 5 6 7 8; do
        if ! run_gallery "$1" "walks-$k" "$2" "$k" 2>/dev/null; then
            echo "check($k > 7, \"k = $k refused only past the bound\");"
            continue
        fi
        read -r figures waits <"$work/walks-$k.log"
        printed=$(sed -n "s/^  Nombre($k)=\([0-9]*\)$/\1/p" "$work/walks-$k.out")
        need "$figures" "the figures of self_avoiding_walks $k"
        need "$printed" "the count of self_avoiding_walks $k"
        echo "check($k <= 7 && 4 * $figures == saw($k) && $printed == $figures, \"a quarter of the $k-step self-avoiding walks, printed\");"
    done
    run_gallery "$1" walks "$2" || { echo "self_avoiding_walks failed"; exit 1; }
    read -r figures waits <"$work/walks.log"
    echo "check($figures == 195 && $waits == 2, \"195 six-step walks on two pages\");"
} | gp_verify
