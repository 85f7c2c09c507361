# A square-root program on instances drawn at random within its ranges: gp
# draws them (seed: CROSSCHECK_SEED, or 1), the program runs on each, and gp
# checks what the program's own facts function reads in each transcript.
# Sourced by tests/<name>/<name>_instances.crosscheck.sh, which first sets
#   name      the program's name
#   instance  gp code printing one instance, its arguments separated by
#             blanks (i counts the draws from 1, preamble's names are known)
#   preamble  gp code run before the draws and the checks (may be empty)
# and defines
#   facts OUT ARGUMENT...   the gp checks of one run's transcript
#   status_expected ARGUMENT...
#             a gp expression of the exit status the run must give (if not
#             defined: 0)
# then runs it with the program's binary as its argument.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1 seed=${CROSSCHECK_SEED:-1}
count=25
preamble=${preamble:-}

# The facts of a root r, with h, of a modulo p, of a transcript without FAUX,
# and of its working: WORKING is tonelli (the passes of Tonelli-Shanks) or
# halving (the halving lines of the others).
answer_facts() {
    local out=$1 a=$2 p=$3 r=$4 h=$5 working=$6
    echo "check($(echo "$out" | grep -c FAUX) == 0, \"no FAUX for $a mod $p\");"
    root_facts "$a" "$p" "$r" "$h"
    if [ "$working" = tonelli ]; then
        tonelli_pass_facts "$out" "$a" "$p" "$r" "$h"
    else
        halving_line_facts "$out" "$a" "$p" "$r" "$h"
    fi
}

# The facts of a transcript that begins with the header "  p = P ...": a
# non-residue verdict, or the root and its working (WORKING as above).
#   header_root_facts OUT A WORKING
header_root_facts() {
    local out=$1 a=$2 working=$3 p r h
    p=$(echo "$out" | sed -n 's/^  p = \([0-9]*\) .*/\1/p')
    need "$p" "the header"
    if echo "$out" | grep -q " $a n'est pas un carre $"; then
        echo "check(kronecker($a, $p) == -1, \"$a is a non-residue mod $p\");"
        return
    fi
    r=$(echo "$out" | sed -n "s/^ Racine carree de $a modulo $p = \([0-9]*\)\$/\1/p")
    h=$(echo "$out" | sed -n 's/^ h = \([0-9]*\) .*/\1/p')
    answer_facts "$out" "$a" "$p" "$r" "$h" "$working"
}

instances=$(timeout "$limit" gp -q <<GP
setrand($seed);
$preamble
for (i = 1, $count, $instance);
GP
)
[ "$(echo "$instances" | grep -c .)" -eq "$count" ] || { echo "gp drew no instances (seed $seed)"; exit 1; }
declare -F status_expected >/dev/null || status_expected() { echo 0; }

{
    echo "$preamble"
    while read -r -a args; do
        out=$(timeout 10 "$program" "${args[@]}" </dev/null 2>/dev/null)
        status=$?
        echo "check($status == $(status_expected "${args[@]}"), \"$name ${args[*]}: exit $status\");"
        facts "$out" "${args[@]}"
    done <<<"$instances"
} | gp_verify || {
    echo "random instances of $name: seed $seed (CROSSCHECK_SEED=$seed reproduces them)"
    exit 1
}
