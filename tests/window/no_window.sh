#!/usr/bin/env bash
# A gallery that cannot open its window: with a video driver that does not
# exist, and with X11 but no display, it writes one line with SDL's reason on
# standard error, nothing on standard output, and exits with a non-zero status.
#   no_window.sh PROGRAM
set -u
program=$1
name=${program##*/}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for driver in nonexistent x11; do
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver timeout 20 "$program" </dev/null \
        >"$work/out" 2>"$work/err"
    code=$?
    lines=$(wc -l <"$work/err")
    echo "SDL_VIDEODRIVER=$driver, no DISPLAY: exit status $code, standard error: $(cat "$work/err")"
    if [ $code -eq 0 ] || [ $code -eq 124 ]; then
        echo "  expected a failure status"
        status=1
    fi
    if [ "$lines" -ne 1 ] || ! grep -q "^$name: ouverture de la fenetre impossible: ." "$work/err"; then
        echo "  expected one line '$name: ouverture de la fenetre impossible: <SDL's reason>'"
        status=1
    fi
    if [ -s "$work/out" ]; then
        echo "  expected nothing on standard output, found '$(cat "$work/out")'"
        status=1
    fi
done
exit $status
