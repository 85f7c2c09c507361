# What the gallery tests that need a display share, sourced by them: a private
# Xvfb, the gallery started on it, its window, captures of the window and the
# pages the gallery's code leaves at each wait. Everything started here is
# stopped on every way out of the test.
#   . x_session.sh PROGRAM GALLERY_PAGES
# Without Xvfb, xdotool, xwd or ImageMagick the test skips, except in CI,
# where it fails.
program=$1 pages_tool=$2
name=${program##*/}

missing=()
for tool in Xvfb xdotool xwd convert; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "missing ${missing[*]} (Debian's xvfb, xdotool, x11-apps, imagemagick)"
    if [ "${CI:-}" = true ]; then
        echo "the window test cannot run"
        exit 1
    fi
    echo "skipped; ./test.sh installs them"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid='' program_pid='' gallery_pid='' others=''
cleanup() {
    for pid in $others $program_pid $xvfb_pid; do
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

# The pages at each wait, from the drawing code on an offscreen surface, as
# raw RGB in $work/expected-<N>.rgb; sets pages to their number.
expected_pages() {
    "$pages_tool" "$name" "$work" >/dev/null || fail "gallery_pages could not write the pages"
    pages=0
    while [ -f "$work/$name-page$((pages + 1)).ppm" ]; do
        pages=$((pages + 1))
        local ppm=$work/$name-page$pages.ppm
        [ "$(head -c 15 "$ppm")" = $'P6\n800 600\n255' ] || fail "$ppm is not an 800 x 600 PPM"
        tail -c +16 "$ppm" >"$work/expected-$pages.rgb"
    done
    [ $pages -gt 0 ] || fail "gallery_pages wrote no page"
}

# A private Xvfb with a screen of SIZE (WxH), DISPLAY pointing at it;
# xvfb_pid is its timeout's process id, server_pid its own. Xvfb
# picks a free display itself and writes its number once it accepts clients.
# Without -noreset it resets whenever its last client leaves, and a client
# that connects during the reset is refused: an xdotool search can leave just
# as the program connects.
start_xvfb() {
    timeout -k 5 150 Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    server_pid=$(pgrep -P "$xvfb_pid")
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY
}

# The gallery on that display, its standard output and error in $work; under
# timeout, whose child gets SIGINT and SIGTERM at their defaults even when
# the test runs in the background. program_pid is timeout's, gallery_pid the
# gallery's own.
start_gallery() {
    timeout -k 5 120 "$program" </dev/null >"$work/stdout" 2>"$work/stderr" &
    program_pid=$!
    for _ in $(seq 100); do
        gallery_pid=$(pgrep -P "$program_pid")
        [ -n "$gallery_pid" ] && return
        sleep 0.05
    done
    fail "did not start"
}

# The gallery's visible window, in window.
find_window() {
    window=''
    for _ in $(seq 400); do
        window=$(xdotool search --onlyvisible --classname "$name" 2>/dev/null | head -n 1)
        [ -n "$window" ] && return
        kill -0 "$program_pid" 2>/dev/null || fail "ended before its window appeared"
        sleep 0.05
    done
    fail "no window appeared within 20 s"
}

# The window's pixels as the display shows them, raw RGB in $work/window.rgb.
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

# Until the window shows page N exactly, within SECONDS (default 20).
wait_for_page() {
    local page=$1 expected=$work/expected-$1.rgb deadline=$((SECONDS + ${2:-20}))
    until capture && cmp -s "$work/window.rgb" "$expected"; do
        kill -0 "$program_pid" 2>/dev/null || fail "ended before page $page was on screen"
        if [ $SECONDS -ge $deadline ]; then
            fail "page $page of $pages: the window does not show the in-process page; $(describe_difference "$expected")"
        fi
        sleep 0.1
    done
}

# A key press in the window.
press_key() {
    timeout 10 xdotool windowfocus --sync "$window" key space || fail "could not press a key in the window"
}

# Until the gallery has ended, within SECONDS; its exit status in status.
wait_for_end() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$program_pid" 2>/dev/null; do
        [ $SECONDS -ge $deadline ] && fail "still running $1 s after $2"
        sleep 0.05
    done
    wait "$program_pid"
    status=$?
    program_pid=''
}
