#!/usr/bin/env bash
# A page that the display loses comes back, and losing it is no key: at each
# page the window is covered by another X client's window, which then goes
# away, and later unmapped and mapped again (a minimise and restore without a
# window manager); each time the window shows the page again pixel for pixel
# and the gallery still waits. Then the key turns the page as usual, and the
# gallery ends with 0 and STDOUT after the last one.
#   exposed.sh PROGRAM GALLERY_PAGES [STDOUT]
set -u
expected_out=${3-}
. "$(dirname "$0")/x_session.sh"
if ! command -v xlogo >/dev/null 2>&1; then
    echo "missing xlogo (Debian's x11-apps)"
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

expected_pages
start_xvfb "$roomy"
start_gallery
find_window
for page in $(seq "$pages"); do
    wait_for_page "$page"
    xlogo -geometry "$roomy+0+0" 2>/dev/null &
    others=$!
    cover=''
    for _ in $(seq 200); do
        cover=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1)
        [ -n "$cover" ] && break
        sleep 0.05
    done
    [ -n "$cover" ] || fail "xlogo's window did not appear"
    deadline=$((SECONDS + 10))
    while capture && cmp -s "$work/window.rgb" "$work/expected-$page.rgb"; do
        [ $SECONDS -ge $deadline ] && fail "xlogo's window never covered page $page"
        sleep 0.1
    done
    kill "$others"
    wait "$others" 2>/dev/null
    others=''
    wait_for_page "$page" 10
    echo "page $page: covered by xlogo and shown again when it left"

    timeout 10 xdotool windowunmap --sync "$window" || fail "could not unmap the window"
    timeout 10 xdotool windowmap --sync "$window" || fail "could not map the window again"
    wait_for_page "$page" 10
    echo "page $page: unmapped, mapped and shown again"

    sleep 0.3
    capture && cmp -s "$work/window.rgb" "$work/expected-$page.rgb" || fail "page $page turned without a key"
    kill -0 "$program_pid" 2>/dev/null || fail "ended at page $page without a key"
    press_key
done
wait_for_end 10 "the last key"
[ "$status" -eq 0 ] || fail "exit status $status after the last key, expected 0"
cmp -s "$work/stdout" <(printf '%s' "$expected_out") || fail "wrote '$(cat "$work/stdout")', expected '$expected_out'"
echo "exit status 0 after the last key"
