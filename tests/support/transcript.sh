#!/usr/bin/env bash
# Runs a console program as a user would and checks what it did.
#   transcript.sh transcript PROGRAM EXPECTED   stdin at end of file; stdout must equal EXPECTED byte for byte
#   transcript.sh pause PROGRAM EXPECTED        the whole transcript is out while it waits; a key ends it
#   transcript.sh full_output PROGRAM           stdout on /dev/full: non-zero status, one line on stderr
set -u
mode=$1 program=$2 expected=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Blanks as '·', each line end as '$', bytes outside ASCII as octal escapes.
visible() {
    LC_ALL=C sed -n 'l 0' "$1" | LC_ALL=C sed 's/ /·/g'
    [ -s "$1" ] && [ -n "$(tail -c 1 "$1")" ] && echo "(no final line break)"
}

check_output() {
    local status=$1
    if ! cmp -s "$expected" "$work/out"; then
        echo "standard output differs from $expected (- expected, + actual):"
        diff -u --label expected --label actual <(visible "$expected") <(visible "$work/out")
        exit 1
    fi
    if [ "$status" -ne 0 ]; then
        echo "exit status $status, expected 0"
        exit 1
    fi
    echo "transcript matches, $(wc -c <"$expected") bytes, exit status 0"
}

case $mode in
transcript)
    timeout 60 "$program" </dev/null >"$work/out"
    check_output $?
    ;;
pause)
    # The program is this script's own child, so that its state can be read;
    # every wait below has its deadline, and the trap stops it on any exit.
    mkfifo "$work/keys"
    "$program" <"$work/keys" >"$work/out" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
    exec 3>"$work/keys"
    # Until the transcript is out, the program ends, or it sleeps without
    # using the processor (blocked on its key): a pause that comes before the
    # flush is caught then, not at the deadline.
    idle_samples=0 previous=''
    for _ in $(seq 600); do
        cmp -s "$expected" "$work/out" && break
        kill -0 "$pid" 2>/dev/null || break
        # Fields 3, 14 and 15 of /proc/PID/stat: the state and the processor time used.
        now=$(awk '{ sub(/^.*\) /, ""); print $1, $12 + $13 }' "/proc/$pid/stat" 2>/dev/null)
        if [ "${now%% *}" = S ] && [ "$now" = "$previous" ]; then
            idle_samples=$((idle_samples + 1))
            [ $idle_samples -ge 5 ] && break
        else
            idle_samples=0
        fi
        previous=$now
        sleep 0.1
    done
    sleep 0.3
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before any key was pressed"
        exit 1
    fi
    if ! cmp -s "$expected" "$work/out"; then
        echo "while the program waits for its key, the transcript is incomplete:"
        check_output 0
    fi
    printf 'x' >&3
    exec 3>&-
    # One key ends it at once.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "still running 5 s after its key"
        exit 1
    fi
    wait "$pid"
    check_output $?
    ;;
full_output)
    timeout 60 "$program" </dev/null >/dev/full 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    cat "$work/err"
    if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
        echo "exit status $status with standard output on /dev/full, expected a failure"
        exit 1
    fi
    if [ "$lines" -ne 1 ]; then
        echo "standard error has $lines lines, expected one"
        exit 1
    fi
    ;;
*)
    echo "usage: transcript.sh transcript|pause|full_output PROGRAM [EXPECTED]" >&2
    exit 2
    ;;
esac
