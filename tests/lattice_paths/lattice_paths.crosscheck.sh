# The figures lattice_paths draws (one flip each) are the C(m + n, m)
# monotone paths across the m by n grid, for every size it accepts (read from
# its --parameters: m, n from 1 to 7 and m + n at most 10, which gp checks on
# the refusals too); the 4 by 4 grid's 70 on one page.
#   lattice_paths.crosscheck.sh LATTICE_PATHS KEY_PRESSES_LIBRARY
. "$(dirname "$0")/../crosscheck/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    for m in 1 2 3 4 5 6 7 8; do
        for n in 1 2 3 4 5 6 7 8; do
            if ! run_gallery "$1" "paths-$m-$n" "$2" "$m" "$n" 2>/dev/null; then
                echo "check($m > 7 || $n > 7 || $m + $n > 10, \"$m by $n refused only past the bounds\");"
                continue
            fi
            read -r figures waits <"$work/paths-$m-$n.log"
            need "$figures" "the figures of lattice_paths $m $n"
            echo "check($m <= 7 && $n <= 7 && $m + $n <= 10 && $figures == binomial($m + $n, $m) && $waits >= 1, \"the C($m + $n, $m) paths of the $m by $n grid\");"
        done
    done
    run_gallery "$1" paths "$2" || { echo "lattice_paths failed"; exit 1; }
    read -r figures waits <"$work/paths.log"
    echo "check($figures == binomial(8, 4) && $waits == 1, \"70 paths on one page, one wait\");"
} | gp_verify
