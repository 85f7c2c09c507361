#!/usr/bin/env bash
# Sets up, builds and runs the suite.
#   ./run.sh            every console program's transcript in turn, each pause answered
#   ./run.sh PROGRAM [ARGUMENTS]
#                       one program, as a user runs it (it waits for your key);
#                       its arguments name its instance (a gallery's: its size)
#   ./run.sh web        the web edition, built into build/site/ (scripts/build_site.sh)
# The first run installs the Debian packages the programs need
# (scripts/setup.sh, log in build/setup.log); every run then builds the
# programs, without the tests, in build/programs (log in build/programs-build.log).
# Each step is one line on standard error; a failed step shows the end of its
# log and stops the run, so no binary older than its sources is ever run.
set -euo pipefail
cd "$(dirname "$0")"
[ "${1:-}" = web ] && exec scripts/build_site.sh

. scripts/catalogue.sh
binary() { echo "build/programs/programs/$1/$1"; }

# A name outside the catalogue, and a gallery without a display, are refused
# before anything is installed or built.
if [ $# -ge 1 ]; then
    if ! kind=$(catalogue_kind "$1"); then
        echo "No program named '$1'. The programs are:" >&2
        catalogue_names | sed 's/^/  /' >&2
        exit 2
    fi
    # The gallery itself accepts X11, Wayland, or a driver the user names.
    if [ "$kind" = gallery ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then
        echo "$1 opens a window: run it from a graphical session (DISPLAY is not set)." >&2
        exit 1
    fi
fi

scripts/setup.sh run

build() {
    cmake --preset programs && cmake --build --preset programs
}
. scripts/jobs.sh
. scripts/step.sh
step "Building the programs" build/programs-build.log "The build" build

if [ $# -ge 1 ]; then
    exec "$(binary "$1")" "${@:2}"
fi

for name in $(catalogue_names console); do
    printf '\n===== %s: %s =====\n' "$name" "$(catalogue_description "$name")"
    "$(binary "$name")" </dev/null
    printf '\n'
done

galleries=$(catalogue_names gallery)
if [ -n "$galleries" ]; then
    printf '\nThe galleries open a window and turn their pages on a key press:\n'
    for name in $galleries; do
        printf '  ./run.sh %-22s %s\n' "$name" "$(catalogue_description "$name")"
    done
fi
