#!/usr/bin/env bash
# A gallery that cannot open its window writes one line on standard error,
# nothing on standard output, and exits with a non-zero status at once (2 s
# allowed for a loaded machine):
# - with a video driver asked for that does not exist, and with X11 asked for
#   but no display: SDL's reason;
# - with no driver asked for and no display to show the window on, where SDL
#   would fall back to its invisible offscreen driver and wait for ever:
#   DISPLAY unset, or pointing at a display number that has no X server. The
#   line says which display could not be opened.
#   no_window.sh PROGRAM
set -u
program=$1
name=${program##*/}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number with neither a socket nor a lock file: no X server there.
free=200
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
    free=$((free + 1))
done

failure="$name: ouverture de la fenetre impossible:"
status=0
while IFS='|' read -r driver display reason; do
    display=${display/FREE/$free} reason=${reason/FREE/$free}
    settings=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
    [ -n "$driver" ] && settings+=("SDL_VIDEODRIVER=$driver")
    [ -n "$display" ] && settings+=("DISPLAY=$display")
    started=$(date +%s%N)
    env "${settings[@]}" timeout -k 5 20 "$program" </dev/null >"$work/out" 2>"$work/err"
    code=$?
    took=$((($(date +%s%N) - started) / 1000000))
    echo "SDL_VIDEODRIVER=${driver:-(unset)}, DISPLAY=${display:-(unset)}: exit status $code after $took ms, standard error: $(cat "$work/err")"
    if [ $code -eq 0 ] || [ $code -eq 124 ]; then
        echo "  expected a failure status"
        status=1
    fi
    if [ $took -gt 2000 ]; then
        echo "  expected the failure within 2 s"
        status=1
    fi
    if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "^$failure ." "$work/err"; then
        echo "  expected one line '$failure <reason>'"
        status=1
    elif [ -n "$reason" ] && [ "$(cat "$work/err")" != "$failure $reason" ]; then
        echo "  expected '$failure $reason'"
        status=1
    fi
    if [ -s "$work/out" ]; then
        echo "  expected nothing on standard output, found '$(cat "$work/out")'"
        status=1
    fi
done <<'CASES'
nonexistent||
x11||
||aucun affichage, DISPLAY n'est pas defini
|:FREE|impossible d'ouvrir l'affichage DISPLAY=:FREE
CASES
exit $status
