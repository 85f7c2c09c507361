#!/usr/bin/env bash
# The README against what it describes: its two tables of programs, cell by
# cell, against the catalogue and the programs' descriptors (`--parameters`),
# by scripts/readme_tables.py; and its transcript excerpt, byte for byte,
# against the expected transcript of sqrt_halving_small.
#   readme_test.sh SOURCE-DIR BUILD-DIR PYTHON
set -u
root=$1 build=$2 python=$3
status=0
"$python" "$root/scripts/readme_tables.py" "$build" "$root/README.md" || status=1

excerpt=$(mktemp)
trap 'rm -f "$excerpt"' EXIT
awk '/^```text$/ { inside = 1; next } inside && /^```$/ { exit } inside { print }' "$root/README.md" >"$excerpt"
if ! cmp -s "$excerpt" "$root/tests/sqrt_halving_small/sqrt_halving_small.expected"; then
    echo "README.md's transcript excerpt differs from tests/sqrt_halving_small/sqrt_halving_small.expected"
    status=1
fi
exit $status
