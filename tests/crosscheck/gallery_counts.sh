# The figures the galleries draw (one flip each) against independent counts:
# C(8, 4) monotone paths, and a quarter of the six-step self-avoiding walks,
# which gp enumerates over all 4^6 step sequences.
#   gallery_counts.sh LATTICE_PATHS SELF_AVOIDING_WALKS KEY_PRESSES_LIBRARY
. "$(dirname "$0")/lib.sh"
# In a sanitizer build the preloaded library comes before ASan's runtime, which is harmless here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_gallery() {
    # Preloaded into the gallery alone, not into timeout, whose exit would write the log too.
    SDL_VIDEODRIVER=dummy GALLERY_LOG=$work/$2.log timeout 60 env LD_PRELOAD="$3" "$1" </dev/null >"$work/$2.out"
}
run_gallery "$1" paths "$3" || { echo "lattice_paths failed"; exit 1; }
run_gallery "$2" walks "$3" || { echo "self_avoiding_walks failed"; exit 1; }
read -r path_figures path_waits <"$work/paths.log"
read -r walk_figures walk_waits <"$work/walks.log"
printed=$(sed -n 's/^  Nombre(6)=\([0-9]*\)$/\1/p' "$work/walks.out")
need "$path_figures" "the figures of lattice_paths"
need "$printed" "the count of self_avoiding_walks"
gp_verify <<GP
saw(n) = { my(d = [[1, 0], [0, 1], [-1, 0], [0, -1]], c = 0);
  forvec(v = vector(n, i, [1, 4]), my(p = [[0, 0]], q = [0, 0], ok = 1);
    for (i = 1, n, q += d[v[i]]; if (setsearch(Set(p), q), ok = 0; break); p = concat(p, [q]));
    c += ok);
  c; }
print("lattice_paths: $path_figures figures, $path_waits waits; self_avoiding_walks: $walk_figures figures, $walk_waits waits, count $printed");
check($path_figures == binomial(8, 4) && $path_waits == 1, "70 paths on one page, one wait");
check(4 * $walk_figures == saw(6), "a quarter of the six-step self-avoiding walks");
check($printed == $walk_figures && $walk_waits == 2, "the count printed, two pages");
GP
