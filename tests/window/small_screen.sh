#!/usr/bin/env bash
# The window is width x height (lib/raster/raster.h, read here from the pages
# <gallery>_pages draws): a screen smaller in either direction, by one pixel or
# more, gets one line on standard error saying so, and the window all the
# same; a screen of exactly that size or larger gets no word.
#   small_screen.sh PROGRAM GALLERY_PAGES
set -u
. "$(dirname "$0")/x_session.sh"

expected_pages
result=0
while read -r size warned; do
    start_xvfb "$size"
    start_gallery
    find_window
    sleep 0.3
    lines=$(wc -l <"$work/stderr")
    if [ "$warned" = yes ]; then
        if [ "$lines" -ne 1 ] ||
            ! grep -qxF "$name: la fenetre de $width x $height est plus grande que l'ecran de ${size/x/ x }" "$work/stderr"; then
            echo "screen $size: expected one line saying the window is larger than the screen, found: $(cat "$work/stderr")"
            result=1
        fi
    elif [ "$lines" -ne 0 ]; then
        echo "screen $size: expected nothing on standard error, found: $(cat "$work/stderr")"
        result=1
    fi
    echo "screen $size: $(cat "$work/stderr")"
    kill -0 "$program_pid" 2>/dev/null || fail "screen $size: ended without a key"
    stop_gallery
    stop_xvfb
done <<SIZES
$((width * 4 / 5))x$((height * 4 / 5)) yes
$((width - 1))x$height yes
${width}x$((height - 1)) yes
${width}x$height no
$roomy no
SIZES
exit $result
