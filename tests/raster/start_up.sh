#!/usr/bin/env bash
# The start-up layer of the galleries: main hands its arguments to SDL_main,
# exits with SDL_main's result, and SDL_Quit runs once SDL_main has returned.
# A process that leaves through exit (Xlib does when its display goes away)
# does not run SDL_Quit, which would talk to the dead display for ever.
#   start_up.sh PROBE
set -u
status=0
while IFS='|' read -r argument expected_status expected; do
    out=$(timeout -k 5 20 "$1" "$argument")
    code=$?
    expected=${expected//;/$'\n'}
    if [ "$out" != "$expected" ] || [ $code -ne "$expected_status" ]; then
        printf 'with %s: exit status %s, standard output:\n%s\nexpected status %s and:\n%s\n' \
            "$argument" "$code" "$out" "$expected_status" "$expected"
        status=1
    else
        echo "with $argument: exit status $code, $(echo "$out" | tr '\n' ' ')"
    fi
done <<'CASES'
word|3|SDL_main 2 word;SDL_Quit
exit|4|SDL_main 2 exit
CASES
exit $status
