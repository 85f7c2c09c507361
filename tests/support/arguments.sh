#!/usr/bin/env bash
# Runs a console program on each instance of a table and checks the outcome.
#   arguments.sh PROGRAM TABLE
# TABLE: one case a line, tab-separated: the exit status, then what it must
# print, then the arguments, one a column. For status 2 (refused) the second
# column is its one line on standard error, and nothing may reach standard
# output; for status 0 it is an expected transcript (a file beside TABLE) that
# standard output must equal byte for byte, or "-" for any transcript, and
# standard error must stay empty. An argument written '' is the empty
# argument. Lines starting with # are comments.
set -u
program=$1 table=$2
dir=$(dirname "$table")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 cases=0
lineno=0
while IFS=$'\t' read -r -a fields; do
    lineno=$((lineno + 1))
    [ ${#fields[@]} -eq 0 ] && continue
    [[ ${fields[0]} == \#* ]] && continue
    # Tabs separate the fields; a case that is not one would pass unseen.
    if [ ${#fields[@]} -lt 2 ] || ! [[ ${fields[0]} =~ ^(0|2)$ ]]; then
        echo "FAIL line $lineno of $table: not a case (status, tab, outcome, tab, arguments)"
        failures=$((failures + 1))
        continue
    fi
    status=${fields[0]} want=${fields[1]}
    args=()
    for arg in "${fields[@]:2}"; do
        [ "$arg" = "''" ] && arg=''
        args+=("$arg")
    done
    cases=$((cases + 1))
    timeout 30 "$program" "${args[@]}" </dev/null >"$work/out" 2>"$work/err"
    got=$?
    shown=$(printf '[%s] ' "${args[@]}")
    problem=''
    if [ "$got" -ne "$status" ]; then
        problem="exit status $got, expected $status"
    elif [ "$status" -eq 2 ]; then
        if [ "$(cat "$work/err")" != "$want" ] || [ "$(wc -l <"$work/err")" -ne 1 ]; then
            problem="standard error '$(cat "$work/err")', expected the one line '$want'"
        elif [ -s "$work/out" ]; then
            problem="standard output not empty: '$(cat "$work/out")'"
        fi
    elif [ -s "$work/err" ]; then
        problem="standard error not empty: '$(cat "$work/err")'"
    elif [ "$want" != - ] && ! cmp -s "$dir/$want" "$work/out"; then
        problem="standard output differs from $want"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $shown: $problem"
        failures=$((failures + 1))
    fi
done <"$table"
if [ "$cases" -eq 0 ]; then
    echo "no case in $table"
    exit 1
fi
echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
