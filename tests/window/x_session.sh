# What the gallery tests that need a display share, sourced by them: a private
# Xvfb, the gallery started on it, its window, captures of the window and the
# pages the gallery's code leaves at each wait. Everything started here is
# stopped on every way out of the test. The window's size is not written
# here: it is read from the pages, which <gallery>_pages draws on a surface of
# the size lib/raster/raster.h gives.
#   . x_session.sh PROGRAM GALLERY_PAGES
# Without Xvfb, xdotool, xwd or ImageMagick the test skips, except in CI,
# where it fails.
program=$1 pages_tool=$2
name=${program##*/}
# The instance the gallery draws, as its arguments; none: the compiled-in one.
instance=()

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
    for pid in $others; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    stop_gallery
    stop_xvfb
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
# raw RGB in $work/expected-<N>.rgb; sets pages to their number, width and
# height to the window's size (that of the pages, "P6\n<width> <height>\n255\n"
# then the pixels, which the gallery's --parameters must give too), and roomy
# to a screen size larger than the window each way.
expected_pages() {
    "$pages_tool" "$name" "$work" "${instance[@]}" >/dev/null || fail "$name: its pages tool could not write the pages"
    pages=0 width='' height=''
    while [ -f "$work/$name-page$((pages + 1)).ppm" ]; do
        pages=$((pages + 1))
        local ppm=$work/$name-page$pages.ppm magic size_x size_y depth
        { read -r magic && read -r size_x size_y && read -r depth; } <"$ppm"
        [ "$magic" = P6 ] && [[ $size_x =~ ^[1-9][0-9]*$ ]] && [[ $size_y =~ ^[1-9][0-9]*$ ]] && [ "$depth" = 255 ] ||
            fail "$ppm is not a binary PPM of 8-bit samples"
        [ -z "$width" ] || [ "$size_x x $size_y" = "$width x $height" ] ||
            fail "$ppm is $size_x x $size_y, page 1 $width x $height"
        width=$size_x height=$size_y
        tail -c +$((${#magic} + ${#size_x} + ${#size_y} + ${#depth} + 5)) "$ppm" >"$work/expected-$pages.rgb"
        [ "$(wc -c <"$work/expected-$pages.rgb")" -eq $((3 * width * height)) ] || fail "$ppm is cut short"
    done
    [ $pages -gt 0 ] || fail "$name: its pages tool wrote no page"
    # The gallery's own description of its window agrees with the pages.
    local described
    described=$(timeout 10 "$program" --parameters </dev/null | awk -F '\t' '$1 == "window" { print $2 " x " $3 }')
    [ "$described" = "$width x $height" ] ||
        fail "--parameters gives the window as '$described', the pages are $width x $height"
    roomy=$((width * 32 / 25))x$((height * 32 / 25))
}

# A private Xvfb with a screen of SIZE (WxH), DISPLAY pointing at it;
# xvfb_pid is its timeout's process id, server_pid its own. Xvfb picks a free
# display itself and writes its number once it accepts clients, here into a
# pipe made for this server alone: the number read is this server's, read
# only once it is ready, however often a test starts one (a file kept from
# the one before would be read before the new server has written it). Without
# -noreset it resets whenever its last client leaves, and a client that
# connects during the reset is refused: an xdotool search can leave just as
# the program connects.
start_xvfb() {
    local number
    rm -f "$work/display"
    mkfifo "$work/display" || fail "could not make the pipe for Xvfb's display number"
    timeout -k 5 150 Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    number=$(timeout 20 head -n 1 "$work/display")
    [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb gave no display number within 20 s"
    server_pid=$(pgrep -P "$xvfb_pid")
    [ -n "$server_pid" ] || fail "Xvfb ended once it had started"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
}

# Xvfb stopped: its timeout passes SIGTERM on and returns once the server has
# ended, its display closed and its number free again.
stop_xvfb() {
    [ -n "$xvfb_pid" ] || return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid='' server_pid=''
}

# The gallery on that display, its standard output and error in $work; under
# timeout, whose child gets SIGINT and SIGTERM at their defaults even when
# the test runs in the background. program_pid is timeout's, gallery_pid the
# gallery's own.
start_gallery() {
    timeout -k 5 120 "$program" "${instance[@]}" </dev/null >"$work/stdout" 2>"$work/stderr" &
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
        echo "first differing pixel ($((pixel % width)), $((pixel / width))), $(compare -metric AE \
            -size "${width}x$height" -depth 8 "rgb:$work/window.rgb" "rgb:$expected" null: 2>&1) differing pixels"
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

# The gallery stopped by SIGTERM (through its timeout) and waited for.
stop_gallery() {
    [ -n "$program_pid" ] || return 0
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid='' gallery_pid=''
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
