# One step of a set-up or a build, for the scripts that a user runs: its
# output goes to a log, the terminal gets one line with the time it took, and
# a failure shows the end of the log and its path and ends the script.
#   . scripts/step.sh
#   step "Building the programs" build/programs-build.log "The build" COMMAND [ARG ...]
step() {
    local what=$1 log=$2 name=$3
    shift 3
    # A log that cannot be written would hide the step's failure, and leave
    # the outcome of an earlier run in place.
    if ! mkdir -p "$(dirname "$log")" 2>/dev/null || ! : 2>/dev/null >"$log"; then
        echo "Cannot write the log $log: check build/ (it must be a writable directory)." >&2
        exit 1
    fi
    printf '%s (log in %s) ... ' "$what" "$log" >&2
    local started=$SECONDS status=0
    "$@" >"$log" 2>&1 || status=$?
    if [ $status -ne 0 ]; then
        echo "failed" >&2
        tail -n 25 "$log" >&2
        echo "$name failed; its log is $log." >&2
        exit 1
    fi
    echo "done in $((SECONDS - started)) s" >&2
}
