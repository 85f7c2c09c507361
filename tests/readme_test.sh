#!/usr/bin/env bash
# Every program of the catalogue (the run script's list and headings) has its
# row, with the same description, in the README's table; the table of "Your
# own instances" has one row per console program, in the catalogue's order,
# whose usage and parameters are those that the program's --help prints; and
# the README's transcript excerpt is exact.
#   readme_test.sh SOURCE-DIR BUILD-DIR
set -u
root=$1 build=$2
status=0
while IFS=$'\t' read -r name kind description; do
    row="| \`$name\` | $description |"
    if ! grep -qxF -- "$row" "$root/README.md"; then
        echo "README.md lacks the row: $row"
        status=1
    fi
done <"$root/programs/catalogue.tsv"

# The instances table: its rows' programs, in order, then each row's usage and
# parameters against --help ("usage: NAME [a p]" and, per parameter, a line
# "  a      meaning, de LEAST a MOST (DEFAULT par defaut)").
rows=$(awk '/^## / { inside = ($0 == "## Your own instances") } inside && /^\| `/' "$root/README.md")
listed=$(echo "$rows" | sed -n 's/^| `\([^`]*\)` |.*/\1/p')
console=$(awk -F '\t' '$2 == "console" { print $1 }' "$root/programs/catalogue.tsv")
if [ "$listed" != "$console" ]; then
    echo "README.md's instances table lists $(echo $listed), not the console programs in order: $(echo $console)"
    status=1
fi
for name in $console; do
    program=$build/programs/$name/$name
    if ! help=$(timeout 10 "$program" --help </dev/null); then
        echo "$name --help failed"
        status=1
        continue
    fi
    usage=$(echo "$help" | sed -n '1s/^usage: //p')
    parameters=$(echo "$help" | sed -n 's/^  \([^ ]*\) .*, de \(-\{0,1\}[0-9]*\) a \(-\{0,1\}[0-9]*\) (\(-\{0,1\}[0-9]*\) par defaut)$/`\1` \2 … \3 (\4)/p' |
                 paste -sd '\t' - | sed 's/\t/, /g')
    names=$(echo "$usage" | sed -n 's/^[^ ]* \[\(.*\)\]$/\1/p' | wc -w)
    if [ "$names" -eq 0 ] || [ "$names" -ne "$(echo "$parameters" | grep -o '`[^`]*`' | wc -l)" ]; then
        echo "$name --help: its usage '$usage' and its parameter lines disagree"
        status=1
    fi
    row="| \`$name\` | \`$usage\` | $parameters | "
    found=0
    while IFS= read -r line; do
        [[ $line == "$row"?*" |" ]] && found=1
    done <<<"$rows"
    if [ "$found" -eq 0 ]; then
        echo "README.md's instances row for $name does not begin: $row(then its conditions)"
        status=1
    fi
done

# The README's transcript excerpt is that of sqrt_halving_small, byte for byte.
excerpt=$(mktemp)
trap 'rm -f "$excerpt"' EXIT
awk '/^```text$/ { inside = 1; next } inside && /^```$/ { exit } inside { print }' "$root/README.md" >"$excerpt"
if ! cmp -s "$excerpt" "$root/tests/sqrt_halving_small/sqrt_halving_small.expected"; then
    echo "README.md's transcript excerpt differs from tests/sqrt_halving_small/sqrt_halving_small.expected"
    status=1
fi
exit $status
