#!/usr/bin/env bash
# The window is 800 x 600: a screen smaller in either direction gets one line
# on standard error saying so, and the window all the same; a screen of
# exactly that size or larger gets no word.
#   small_screen.sh PROGRAM GALLERY_PAGES
set -u
. "$(dirname "$0")/x_session.sh"

result=0
while read -r size warned; do
    start_xvfb "$size"
    start_gallery
    find_window
    sleep 0.3
    lines=$(wc -l <"$work/stderr")
    if [ "$warned" = yes ]; then
        if [ "$lines" -ne 1 ] ||
            ! grep -qxF "$name: la fenetre de 800 x 600 est plus grande que l'ecran de ${size/x/ x }" "$work/stderr"; then
            echo "screen $size: expected one line saying the window is larger than the screen, found: $(cat "$work/stderr")"
            result=1
        fi
    elif [ "$lines" -ne 0 ]; then
        echo "screen $size: expected nothing on standard error, found: $(cat "$work/stderr")"
        result=1
    fi
    echo "screen $size: $(cat "$work/stderr")"
    kill -0 "$program_pid" 2>/dev/null || fail "screen $size: ended without a key"
    kill "$program_pid" "$xvfb_pid" 2>/dev/null
    wait "$program_pid" "$xvfb_pid" 2>/dev/null
    program_pid='' xvfb_pid=''
done <<'SIZES'
640x480 yes
799x600 yes
800x599 yes
800x600 no
1024x768 no
SIZES
exit $result
