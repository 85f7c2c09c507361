#!/usr/bin/env bash
# The display goes away while a gallery waits: its X server (the test's own
# Xvfb, stopped by its process id) is killed at page 1, and the gallery ends
# within 5 s with a non-zero status instead of spinning.
#   display_lost.sh PROGRAM GALLERY_PAGES
set -u
. "$(dirname "$0")/x_session.sh"

expected_pages
start_xvfb "$roomy"
start_gallery
find_window
wait_for_page 1
[ -n "$server_pid" ] || fail "Xvfb's own process id is unknown"
kill -KILL "$server_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=''
wait_for_end 5 "its X server was killed"
[ "$status" -ne 0 ] || fail "exit status 0 after losing its display, expected a failure"
[ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "ended only by timeout (status $status)"
echo "display killed at page 1: ended with status $status: $(head -n 1 "$work/stderr")"
