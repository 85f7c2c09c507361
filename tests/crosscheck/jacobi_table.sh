# jacobi(a, b) = kronecker(a, b) for every odd b from 3 to 499 and a from 2 to b - 1.
. "$(dirname "$0")/lib.sh"
timeout "$limit" "$1" | gp_verify
