# Random instances for the cross-checks, reproducible: a fixed seed
# (CROSSCHECK_SEED overrides it), printed whenever a check fails.
seed=${CROSSCHECK_SEED:-1729}
state=$seed

# A linear congruential generator modulo 2^31; only its high 15 bits are used,
# as the low bits of such a generator repeat with short periods.
next_bits() {
    state=$(((state * 1103515245 + 12345) % 2147483648))
    bits=$((state >> 16))
}

# drawn = a number from low to high inclusive (a span below 2^45).
draw() {
    local low=$1 high=$2 value=0 i
    for i in 1 2 3; do
        next_bits
        value=$((value * 32768 + bits))
    done
    drawn=$((low + value % (high - low + 1)))
}

# drawn = a number below 2^k for a k drawn from 1 to max_bits, at least low:
# small and large magnitudes come equally often.
draw_magnitude() {
    local low=$1 max_bits=$2
    draw 1 "$max_bits"
    draw "$low" $(((1 << drawn) - 1 > low ? (1 << drawn) - 1 : low))
}

# least and most = the range of the program's parameter NAME, as its
# descriptor gives it: the record "parameter NAME DEFAULT LEAST MOST MEANING ENGLISH"
# of `PROGRAM --parameters`, tab-separated.
#   parameter_range PROGRAM NAME
parameter_range() {
    least='' most=''
    read -r least most < <(timeout 10 "$1" --parameters |
        name=$2 awk -F '\t' '$1 == "parameter" && $2 == ENVIRON["name"] && NF == 7 { print $4, $5 }')
    [[ $least =~ ^-?[0-9]+$ && $most =~ ^-?[0-9]+$ ]] || { echo "no range of $2 in the --parameters of $1"; exit 1; }
}

# The instance's transcript, its exit status in status; every run is bounded.
run_instance() {
    out=$(timeout 10 "$@" </dev/null 2>&1)
    status=$?
}

# The gp facts of the instances, gathered in one file for one run of gp.
facts=$(mktemp)

# At the exit: the facts removed and, after a failure of any kind (a fact, a
# transcript that could not be read), the seed that reproduces the instances.
finish() {
    local code=$?
    rm -f "$facts"
    [ "$code" -eq 0 ] || echo "instances drawn with seed $seed: CROSSCHECK_SEED=$seed reproduces them"
    exit "$code"
}
trap finish EXIT
