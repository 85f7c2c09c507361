#!/usr/bin/env bash
# A gallery as a user sees it: in a real X window on a private Xvfb, titled
# with its name and the page ("lattice_paths: page 1 of 1", the size after the
# name when INSTANCE is given), each page captured with xwd once it is complete, compared
# pixel for pixel with the page its code leaves on an offscreen surface at
# that wait, then turned with a real key press (xdotool); after the last
# page's key the program exits with 0, having written exactly STDOUT (nothing
# when it is not given) before its final wait, and nothing on standard error.
#   real_window.sh PROGRAM GALLERY_PAGES [STDOUT [INSTANCE...]]
set -u
expected_out=${3-}
. "$(dirname "$0")/x_session.sh"
instance=("${@:4}")

expected_pages
start_xvfb "$roomy"
started=$(date +%s%N)
start_gallery
find_window

# The window's title names the page, and the size by each parameter's name
# and value ("lattice_paths m=4 n=3") unless every value is the default.
size="" defaults=""
while IFS=$'\t' read -r record parameter default _; do
    [ "$record" = parameter ] || continue
    value=${instance[${#defaults}]-$default}
    [ "$value" = "$default" ] || size=x
    defaults+=.
    size_text+=" $parameter=$value"
done < <(timeout 10 "$program" --parameters)
[ -n "$size" ] && heading="$name${size_text}" || heading=$name
check_title() {
    title=$(xdotool getwindowname "$window" 2>/dev/null)
    [ "$title" = "$heading: page $1 of $pages" ] || fail "the window's title is '$title', expected '$heading: page $1 of $pages'"
}

for page in $(seq "$pages"); do
    wait_for_page "$page"
    check_title "$page"
    [ "$page" -eq 1 ] && echo "page 1 on screen $((($(date +%s%N) - started) / 1000000)) ms after the start (capture included)"
    # Complete: the program waits, and nothing more is drawn.
    sleep 0.3
    capture && cmp -s "$work/window.rgb" "$work/expected-$page.rgb" || fail "page $page changed while waiting for its key"
    kill -0 "$program_pid" 2>/dev/null || fail "ended at page $page without a key"
    if [ "$page" -lt "$pages" ]; then
        [ ! -s "$work/stdout" ] || fail "wrote '$(cat "$work/stdout")' before its last page"
    else
        cmp -s "$work/stdout" <(printf '%s' "$expected_out") ||
            fail "wrote '$(cat "$work/stdout")' by its final wait, expected '$expected_out'"
    fi
    echo "page $page of $pages identical to the in-process page"
    press_key
done

wait_for_end 10 "the last key"
[ "$status" -eq 0 ] || fail "exit status $status after the last key, expected 0"
[ ! -s "$work/stderr" ] || fail "wrote on standard error"
echo "titled '$title', exit status 0, nothing on standard error"
