#!/usr/bin/env bash
# The start-up layer of the galleries: main hands its arguments to SDL_main,
# exits with SDL_main's result, and SDL_Quit runs when the process exits.
#   start_up.sh PROBE
set -u
out=$(timeout 20 "$1" word)
status=$?
expected=$'SDL_main 2 word\nSDL_Quit'
if [ "$out" != "$expected" ]; then
    printf 'standard output:\n%s\nexpected:\n%s\n' "$out" "$expected"
    exit 1
fi
if [ $status -ne 3 ]; then
    echo "exit status $status, expected SDL_main's 3"
    exit 1
fi
echo "SDL_main called, its status returned, SDL_Quit run at exit"
