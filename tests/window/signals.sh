#!/usr/bin/env bash
# A signal at a page ends the gallery, as it ends any program: SIGTERM (a
# kill) and SIGINT (Ctrl-C), each while page 1 waits for its key, end the
# process by that signal within 5 s; neither is taken for a key.
#   signals.sh PROGRAM GALLERY_PAGES
set -u
. "$(dirname "$0")/x_session.sh"

expected_pages
start_xvfb "$roomy"
for signal in TERM INT; do
    start_gallery
    find_window
    wait_for_page 1
    kill -s "$signal" "$gallery_pid"
    wait_for_end 5 "SIG$signal"
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] ||
        fail "exit status $status after SIG$signal at page 1, expected $expected (ended by SIG$signal)"
    echo "SIG$signal at page 1: ended by it (status $status)"
done
