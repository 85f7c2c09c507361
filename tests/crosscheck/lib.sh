# Shared by the PARI/GP cross-checks: each check reads what a program printed
# and has gp confirm it by its own means.
set -u -o pipefail

if ! command -v gp >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then
        echo "gp (Debian's pari-gp) is missing: the cross-checks cannot run"
        exit 1
    fi
    echo "gp (Debian's pari-gp) is missing: skipped; ./test.sh installs it"
    exit 77
fi

# Every program a check runs, gp included, is stopped after this many seconds:
# a hung program fails its check instead of holding up the run.
limit=60

# The transcript of a console program, its pause answered by end of file.
transcript() {
    timeout "$limit" "$1" </dev/null
}

# Stops the check when a value could not be read from the transcript.
need() {
    if [ -z "$1" ]; then
        echo "could not read $2 from the transcript"
        exit 1
    fi
}

# Numbers of a text as a gp vector: "[3, 17, 25]".
gp_vector() {
    local numbers
    numbers=$(grep -oE -- '-?[0-9]+' | paste -sd, -)
    echo "[${numbers}]"
}

# Runs the gp program read from standard input. It states each fact with
# check(ok, "what"); the check passes when gp ran to the end
# and no fact failed.
gp_verify() {
    local out
    out=$({
        echo 'default(colors, "no"); failures = 0; facts = 0;'
        echo 'check(ok, what) = facts++; if (!ok, failures++; print("FAIL: ", what));'
        echo 'least_nonresidue(p) = for (i = 2, p - 1, if (kronecker(i, p) == -1, return(i)));'
        echo 'done() = print(facts, " facts checked, ", failures, " wrong"); if (!failures, print("all facts hold"));'
        cat
        echo 'done();'
    } | timeout "$limit" gp -q 2>&1)
    echo "$out"
    # gp reports its own errors with "***" and goes on: they fail the check too.
    ! echo "$out" | grep -q '\*\*\*' && [ "$(echo "$out" | tail -n 1)" = "all facts hold" ]
}

# gp facts for a printed square root r of a modulo the prime p, found with the
# printed non-residue h.
root_facts() {
    local a=$1 p=$2 r=$3 h=$4
    need "$a$p$r" "the root line"
    need "$h" "the non-residue h"
    echo "check(isprime($p), \"$p is prime\");"
    echo "check(Mod($r, $p)^2 == $a, \"$r^2 = $a mod $p\");"
    echo "check($h == least_nonresidue($p), \"$h is the least non-residue mod $p\");"
}

# The facts of the root line " Racine carree de a modulo p = r" and of " h = ..."
# in the transcript given.
printed_root_facts() {
    local a p r h
    read -r a p r < <(echo "$1" | sed -n 's/^ Racine carree de \([0-9]*\) modulo \([0-9]*\) = \([0-9]*\)$/\1 \2 \3/p')
    h=$(echo "$1" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
    root_facts "$a" "$p" "$r" "$h"
}

# A gallery under SDL's dummy video driver with every wait answered by the
# key-press shim: GALLERY RUN KEY_PRESSES leaves its standard output in
# $work/RUN.out and its figures and waits in $work/RUN.log.
run_gallery() {
    # In a sanitizer build the preloaded library comes before ASan's runtime, which is harmless here.
    # Preloaded into the gallery alone, not into timeout, whose exit would write the log too.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 SDL_VIDEODRIVER=dummy \
        GALLERY_LOG=$work/$2.log timeout "$limit" env LD_PRELOAD="$3" "$1" </dev/null >"$work/$2.out"
}
