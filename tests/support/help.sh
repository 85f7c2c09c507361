#!/usr/bin/env bash
# A console program's --help, the text for people, against its descriptor
# for machines (--parameters): exit status 0, nothing on standard error, the
# first line "usage: " and the descriptor's usage, one line per parameter, in
# order: "  NAME" padded, its meaning, ", de LEAST a MOST (DEFAULT par
# defaut)", and the line "Conditions: " and the descriptor's conditions; -h
# prints the same. --version prints "NAME (SUITE) VERSION" alone, and an
# unknown option is refused by its name.
#   help.sh PROGRAM "SUITE VERSION"
set -u
program=$1
read -r suite version <<<"$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
problem() {
    echo "$*"
    status=1
}
if ! timeout 10 "$program" --parameters </dev/null >"$work/descriptor"; then
    echo "$program --parameters failed"
    exit 1
fi
timeout 10 "$program" --help </dev/null >"$work/help" 2>"$work/err"
code=$?
[ "$code" -eq 0 ] || problem "--help: exit status $code"
[ ! -s "$work/err" ] || problem "--help wrote on standard error: $(cat "$work/err")"
usage=$(awk -F '\t' '$1 == "usage" { print $2 }' "$work/descriptor")
[ -n "$usage" ] || problem "--parameters gives no usage"
[ "$(head -n 1 "$work/help")" = "usage: $usage" ] ||
    problem "--help begins '$(head -n 1 "$work/help")', not 'usage: $usage'"
# The parameter lines of --help, in order, as the descriptor makes them.
# An expression parameter (range "expression") has no range to show.
awk -F '\t' '$1 == "parameter" && $4 == "expression" { printf "  %-6s %s (%s par defaut)\n", $2, $6, $3; next }
              $1 == "parameter" { printf "  %-6s %s, de %s a %s (%s par defaut)\n", $2, $6, $4, $5, $3 }' \
    "$work/descriptor" >"$work/wanted"
[ -s "$work/wanted" ] || problem "--parameters gives no parameter"
grep '^  [^ ]' "$work/help" >"$work/lines"
if ! cmp -s "$work/wanted" "$work/lines"; then
    problem "--help's parameter lines differ from the descriptor's parameters:"
    diff "$work/wanted" "$work/lines"
fi
conditions=$(awk -F '\t' '$1 == "conditions" { print $2 }' "$work/descriptor")
[ -n "$conditions" ] || problem "--parameters gives no conditions"
grep -qxF -- "Conditions: $conditions" "$work/help" || problem "--help lacks the line 'Conditions: $conditions'"
timeout 10 "$program" -h </dev/null >"$work/short" 2>&1
cmp -s "$work/help" "$work/short" || problem "-h prints something else than --help"
name=$(awk -F '\t' '$1 == "program" { print $2 }' "$work/descriptor")
timeout 10 "$program" --version </dev/null >"$work/version" 2>"$work/err"
code=$?
[ "$code" -eq 0 ] && [ ! -s "$work/err" ] || problem "--version: exit status $code, standard error '$(cat "$work/err")'"
[ "$(cat "$work/version")" = "$name ($suite) $version" ] ||
    problem "--version prints '$(cat "$work/version")', not '$name ($suite) $version'"
grep -qxF -- "Avec --version, le nom du programme et sa version." "$work/help" || problem "--help does not name --version"
timeout 10 "$program" --versions </dev/null >"$work/out" 2>"$work/err"
code=$?
[ "$code" -eq 2 ] && [ ! -s "$work/out" ] && [ "$(cat "$work/err")" = "$name: --versions : option inconnue (voir --help)" ] ||
    problem "--versions: exit status $code, standard error '$(cat "$work/err")', not refused as an unknown option"
[ $status -eq 0 ] && echo "--help: $(wc -l <"$work/help") lines, $(wc -l <"$work/lines") parameters, as described"
exit $status
