#!/usr/bin/env bash
# Every program of the catalogue (the run script's list and headings) has its
# row, with the same description, in the README's table.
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
exit $status
