# The figures lattice_paths draws (one flip each) are the C(8, 4) monotone
# paths across the 4 x 4 grid, all on one page.
#   lattice_paths.sh LATTICE_PATHS KEY_PRESSES_LIBRARY
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_gallery "$1" paths "$2" || { echo "lattice_paths failed"; exit 1; }
read -r figures waits <"$work/paths.log"
need "$figures" "the figures of lattice_paths"
gp_verify <<GP
print("lattice_paths: $figures figures, $waits waits");
check($figures == binomial(8, 4) && $waits == 1, "70 paths on one page, one wait");
GP
