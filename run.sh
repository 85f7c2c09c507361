#!/usr/bin/env bash
# Sets up, builds and runs the suite.
#   ./run.sh            every console program's transcript in turn, each pause answered
#   ./run.sh PROGRAM [ARGUMENTS]
#                       one program, as a user runs it (it waits for your key);
#                       a console program's arguments name its instance
#   ./run.sh web        the web edition, built into build/site/ (scripts/build_site.sh)
set -euo pipefail
cd "$(dirname "$0")"
[ "${1:-}" = web ] && exec scripts/build_site.sh

scripts/setup.sh run
log=build/release-build.log
mkdir -p build
if ! { cmake --preset release && cmake --build --preset release -j "$(nproc)"; } >"$log" 2>&1; then
    cat "$log"
    echo "The build failed; its log is in $log." >&2
    exit 1
fi

catalogue=programs/catalogue.tsv
binary() { echo "build/release/programs/$1/$1"; }

if [ $# -ge 1 ]; then
    if ! cut -f1 "$catalogue" | grep -qx -- "$1"; then
        echo "No program named '$1'. The programs are:" >&2
        cut -f1 "$catalogue" | sed 's/^/  /' >&2
        exit 2
    fi
    if [ "$(cut -f2 <(grep -P "^\Q$1\E\t" "$catalogue"))" = gallery ] && [ -z "${DISPLAY:-}" ]; then
        echo "$1 opens a window: run it from a graphical session (DISPLAY is not set)." >&2
        exit 1
    fi
    exec "$(binary "$1")" "${@:2}"
fi

galleries=()
while IFS=$'\t' read -r name kind description; do
    if [ "$kind" = gallery ]; then
        galleries+=("$name")
        continue
    fi
    printf '\n===== %s: %s =====\n' "$name" "$description"
    "$(binary "$name")" </dev/null
    printf '\n'
done <"$catalogue"

if [ ${#galleries[@]} -gt 0 ]; then
    printf '\nThe galleries open a window and turn their pages on a key press:\n'
    for name in "${galleries[@]}"; do
        printf '  ./run.sh %-22s %s\n' "$name" "$(grep -P "^\Q$name\E\t" "$catalogue" | cut -f3)"
    done
fi
