#!/usr/bin/env bash
# Every program of the catalogue (the run script's list and headings) has its
# row, with the same description, in the README's table; and the README's
# transcript excerpt is exact.
set -u
root=$1
status=0
while IFS=$'\t' read -r name kind description; do
    row="| \`$name\` | $description |"
    if ! grep -qxF -- "$row" "$root/README.md"; then
        echo "README.md lacks the row: $row"
        status=1
    fi
done <"$root/programs/catalogue.tsv"

# The README's transcript excerpt is that of sqrt_halving_small, byte for byte.
excerpt=$(mktemp)
trap 'rm -f "$excerpt"' EXIT
awk '/^```text$/ { inside = 1; next } inside && /^```$/ { exit } inside { print }' "$root/README.md" >"$excerpt"
if ! cmp -s "$excerpt" "$root/tests/sqrt_halving_small/sqrt_halving_small.expected"; then
    echo "README.md's transcript excerpt differs from tests/sqrt_halving_small/sqrt_halving_small.expected"
    status=1
fi
exit $status
