# The root printed is a square root of a modulo the prime p, and h is the least non-residue.
. "$(dirname "$0")/lib.sh"
printed_root_facts "$(transcript "$1")" | gp_verify
