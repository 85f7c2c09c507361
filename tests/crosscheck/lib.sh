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

# gp facts for the Tonelli-Shanks passes of a transcript that found the root
# r of a modulo the prime p with h: p - 1 = 2^j q with q odd as printed; the
# first pass (j, h^q, a^q, a^((q+1)/2)); in each pass v^2 = a w and the two
# printed powers w^(2^(j-1)) = 1 and z^(2^(j-1)) = -1; each next pass the
# step from the previous, with 2^i the order of its w and b = z^(2^(j-i-1)):
# (i, b^2, w b^2, v b); the last pass has w = 1 and v = r.
tonelli_pass_facts() {
    local out=$1 a=$2 p=$3 r=$4 h=$5 j q passes
    read -r j q < <(echo "$out" | sed -n 's/^ h = [0-9]*    j= \([0-9]*\) q= \([0-9]*\)$/\1 \2/p')
    need "$j$q" "j and q"
    passes=$(echo "$out" | sed -n 's/^  j= *\([0-9]*\)  z= *\([0-9]*\)  w= *\([0-9]*\)  v= *\([0-9]*\)    \*\*\* \([0-9]*\)  \([0-9]*\) \*\*\*.*$/[\1, \2, \3, \4, \5, \6]/p' | paste -sd, -)
    need "$passes" "the passes"
    cat <<GP
T = [$passes]; a = $a; p = $p; q = $q; h = $h;
check(2^$j * q == p - 1 && q % 2, "p - 1 = 2^$j . $q");
check(T[1][1..4] == [$j, lift(Mod(h, p)^q), lift(Mod(a, p)^q), lift(Mod(a, p)^((q + 1) / 2))], "the first pass for $a mod $p");
for (k = 1, #T, [j, z, w, v, e, f] = T[k]; check(Mod(v, p)^2 == a * w && e == 1 && f == p - 1 && Mod(w, p)^(2^(j - 1)) == e && Mod(z, p)^(2^(j - 1)) == f, Str("pass ", k, " for ", a, " mod ", p)));
for (k = 2, #T, [j, z, w, v] = T[k - 1][1..4]; i = valuation(znorder(Mod(w, p)), 2); b = Mod(z, p)^(2^(j - i - 1)); check(T[k][1..4] == [i, lift(b^2), lift(w * b^2), lift(v * b)], Str("the step to pass ", k, " for ", a, " mod ", p)));
check(T[#T][3] == 1 && T[#T][4] == $r, "the last pass gives the root of $a mod $p");
GP
}

# gp facts for the exponent-halving lines of a transcript that found the root
# r of a modulo the prime p with h: the opening identity ((p-1)/2, p-1); each
# next line halves exp1 and takes exp2/2 or exp2/2 + (p-1)/2; every line
# shows a and h and its product a^exp1 . h^exp2, which is 1; exp1 is even on
# every line but the last, where it is odd; r = a^((exp1+1)/2) . h^(exp2/2).
halving_line_facts() {
    local out=$1 a=$2 p=$3 r=$4 h=$5 lines
    lines=$(echo "$out" | sed -n 's/^ exp1= *\([0-9]*\)   exp2 = *\([0-9]*\)   \([0-9]*\)^\([0-9]*\) \. \([0-9]*\)^\([0-9]*\) = \([0-9]*\) *$/[\1, \2, \3, \4, \5, \6, \7]/p' | paste -sd, -)
    need "$lines" "the halving lines"
    cat <<GP
L = [$lines]; a = $a; p = $p; h = $h;
check(L[1][1..2] == [(p - 1) / 2, p - 1], "the opening identity for $a mod $p");
for (k = 1, #L, [e1, e2, x, e3, y, e4, v] = L[k]; check(x == a && y == h && e3 == e1 && e4 == e2 && v == lift(Mod(a, p)^e1 * Mod(h, p)^e2) && v == 1 && (e1 % 2 == 0) == (k < #L), Str("line ", k, " for ", a, " mod ", p)));
for (k = 2, #L, check(L[k][1] == L[k - 1][1] / 2 && (L[k][2] == L[k - 1][2] / 2 || L[k][2] == L[k - 1][2] / 2 + (p - 1) / 2), Str("the halving to line ", k, " for ", a, " mod ", p)));
check($r == lift(Mod(a, p)^((L[#L][1] + 1) / 2) * Mod(h, p)^(L[#L][2] / 2)), "the root of $a mod $p from the last line");
GP
}

# One gp line of facts for the first two lines of a hensel_pow7 transcript
# for n modulo the prime p: " *a b" with a the least root of n modulo p and
# b = p - a, " **c d" with c = 1/(2a) and d = 1/(2b) modulo p.
hensel_start_facts() {
    local out=$1 n=$2 p=$3 a b c d
    read -r a b < <(echo "$out" | sed -n 's/^ \*\([0-9]*\) \([0-9]*\)$/\1 \2/p')
    read -r c d < <(echo "$out" | sed -n 's/^ \*\*\([0-9]*\) \([0-9]*\)$/\1 \2/p')
    need "$a$b" "the first roots"
    need "$c$d" "the inverses"
    echo "check($a == vecmin(select(x -> x^2 % $p == $n, [1 .. $p - 1])) && $b == $p - $a && Mod(2 * $a * $c, $p) == 1 && Mod(2 * $b * $d, $p) == 1 && $c < $p && $d < $p, \"the roots of $n mod $p and the inverses of their doubles\");"
}

# A gallery under SDL's dummy video driver with every wait answered by the
# key-press shim: GALLERY RUN KEY_PRESSES [INSTANCE...] leaves its standard
# output in $work/RUN.out and its figures and waits in $work/RUN.log.
run_gallery() {
    # In a sanitizer build the preloaded library comes before ASan's runtime, which is harmless here.
    # Preloaded into the gallery alone, not into timeout, whose exit would write the log too.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 SDL_VIDEODRIVER=dummy \
        GALLERY_LOG=$work/$2.log timeout "$limit" env LD_PRELOAD="$3" "$1" "${@:4}" </dev/null >"$work/$2.out"
}
