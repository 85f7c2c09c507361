#!/usr/bin/env bash
# A gallery's defaults typed as arguments, positionally and by name (read from
# its --parameters), draw exactly the pages of no argument.
#   defaults_typed.sh GALLERY PAGES_TOOL
set -u
program=$1 tool=$2
name=${program##*/}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
positional=() named=()
while IFS=$'\t' read -r record parameter value _; do
    [ "$record" = parameter ] || continue
    positional+=("$value")
    named+=("$parameter=$value")
done < <(timeout 10 "$program" --parameters </dev/null)
[ ${#positional[@]} -gt 0 ] || { echo "$name has no parameter"; exit 1; }
status=0
for way in none positional named; do
    mkdir "$work/$way"
    case $way in
    none) args=() ;;
    positional) args=("${positional[@]}") ;;
    named) args=("${named[@]}") ;;
    esac
    timeout 60 "$tool" "$name" "$work/$way" "${args[@]}" >/dev/null || { echo "$way: the pages tool failed"; exit 1; }
done
pages=$(ls "$work/none" | wc -l)
[ "$pages" -gt 0 ] || { echo "no page drawn"; exit 1; }
for way in positional named; do
    if diff -r "$work/none" "$work/$way" >/dev/null; then
        echo "$name ${positional[*]} ($way): the same $pages pages as no argument"
    else
        echo "$name ${positional[*]} ($way): pages differ from those of no argument"
        status=1
    fi
done
exit $status
