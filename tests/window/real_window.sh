#!/usr/bin/env bash
# A gallery as a user sees it: in a real X window on a private Xvfb, each page
# captured with xwd once it is complete, compared pixel for pixel with the page
# its code leaves on an offscreen surface at that wait, then turned with a real
# key press (xdotool); after the last page's key the program exits with 0,
# having written exactly STDOUT (nothing when it is not given) before its
# final wait.
#   real_window.sh PROGRAM GALLERY_PAGES [STDOUT]
# Without Xvfb, xdotool, xwd or ImageMagick it skips, except in CI, where it fails.
set -u
program=$1 pages_tool=$2 expected_out=${3-}
name=${program##*/}

missing=()
for tool in Xvfb xdotool xwd convert; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "missing ${missing[*]} (Debian's xvfb, xdotool, x11-apps, imagemagick)"
    if [ "${CI:-}" = true ]; then
        echo "the real-window test cannot run"
        exit 1
    fi
    echo "skipped; ./test.sh installs them"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid='' program_pid=''
cleanup() {
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$name: $*"
    if [ -s "$work/xvfb.log" ]; then
        echo "Xvfb's log:"
        cat "$work/xvfb.log"
    fi
    if [ -s "$work/stderr" ]; then
        echo "its standard error:"
        cat "$work/stderr"
    fi
    exit 1
}

# The pages at each wait, from the drawing code on an offscreen surface, as raw RGB.
"$pages_tool" "$name" "$work" >/dev/null || fail "gallery_pages could not write the pages"
pages=0
while [ -f "$work/$name-page$((pages + 1)).ppm" ]; do
    pages=$((pages + 1))
    ppm=$work/$name-page$pages.ppm
    [ "$(head -c 15 "$ppm")" = $'P6\n800 600\n255' ] || fail "$ppm is not an 800 x 600 PPM"
    tail -c +16 "$ppm" >"$work/expected-$pages.rgb"
done
[ $pages -gt 0 ] || fail "gallery_pages wrote no page"

# Xvfb picks a free display itself and writes its number once it accepts clients.
# Without -noreset it resets whenever its last client leaves, and a client that
# connects during the reset is refused: the first xdotool search below can
# leave just as the program connects.
timeout -k 5 150 Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

started=$(date +%s%N)
SDL_VIDEODRIVER=x11 timeout -k 5 120 "$program" </dev/null >"$work/stdout" 2>"$work/stderr" &
program_pid=$!
window=''
for _ in $(seq 400); do
    window=$(xdotool search --onlyvisible --classname "$name" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "ended before its window appeared"
    sleep 0.05
done
[ -n "$window" ] || fail "no window appeared within 20 s"

capture() {
    xwd -silent -id "$window" -out "$work/window.xwd" 2>/dev/null &&
        convert "xwd:$work/window.xwd" -depth 8 "rgb:$work/window.rgb" 2>/dev/null
}

describe_difference() {
    local expected=$1 first
    first=$(cmp "$work/window.rgb" "$expected" 2>&1 | grep -oE 'byte [0-9]+' | grep -oE '[0-9]+')
    if [ -z "$first" ]; then
        echo "the capture is $(wc -c <"$work/window.rgb") bytes, the page $(wc -c <"$expected")"
    else
        local pixel=$(((first - 1) / 3))
        echo "first differing pixel ($((pixel % 800)), $((pixel / 800))), $(compare -metric AE \
            -size 800x600 -depth 8 "rgb:$work/window.rgb" "rgb:$expected" null: 2>&1) differing pixels"
    fi
}

for page in $(seq "$pages"); do
    expected=$work/expected-$page.rgb
    deadline=$((SECONDS + 20))
    until capture && cmp -s "$work/window.rgb" "$expected"; do
        kill -0 "$program_pid" 2>/dev/null || fail "ended before page $page was on screen"
        if [ $SECONDS -ge $deadline ]; then
            fail "page $page of $pages: the window never showed the in-process page; $(describe_difference "$expected")"
        fi
        sleep 0.1
    done
    [ "$page" -eq 1 ] && echo "page 1 on screen $((($(date +%s%N) - started) / 1000000)) ms after the start (capture included)"
    # Complete: the program waits, and nothing more is drawn.
    sleep 0.3
    capture && cmp -s "$work/window.rgb" "$expected" || fail "page $page changed while waiting for its key"
    kill -0 "$program_pid" 2>/dev/null || fail "ended at page $page without a key"
    if [ "$page" -lt "$pages" ]; then
        [ ! -s "$work/stdout" ] || fail "wrote '$(cat "$work/stdout")' before its last page"
    else
        cmp -s "$work/stdout" <(printf '%s' "$expected_out") ||
            fail "wrote '$(cat "$work/stdout")' by its final wait, expected '$expected_out'"
    fi
    echo "page $page of $pages identical to the in-process page"
    timeout 10 xdotool windowfocus --sync "$window" key space || fail "could not press a key in the window"
done

for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "still running 10 s after the last key"
wait "$program_pid"
status=$?
program_pid=''
[ $status -eq 0 ] || fail "exit status $status after the last key, expected 0"
cmp -s "$work/stdout" <(printf '%s' "$expected_out") ||
    fail "standard output '$(cat "$work/stdout")', expected exactly '$expected_out'"
[ ! -s "$work/stderr" ] || fail "wrote on standard error"
echo "exit status 0, standard output '$expected_out'"
