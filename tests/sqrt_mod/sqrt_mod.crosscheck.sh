# The compiled-in instance: the roots printed are exactly the x below n with
# x^2 ≡ a (mod n), found by gp's own search, and the count line says how many.
. "$(dirname "$0")/../crosscheck/lib.sh"
. "$(dirname "$0")/roots_facts.sh"
out=$(transcript "$1")
roots_facts "$out" 1 | gp_verify
