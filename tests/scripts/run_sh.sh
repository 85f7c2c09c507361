#!/usr/bin/env bash
# ./run.sh in a copy of the source tree:
# - refusals before any set-up or build (stand-ins for dpkg-query, apt-get,
#   sudo and cmake record any call): a name outside the catalogue, one that
#   only a pattern would match, an empty one, two names, and a gallery
#   without DISPLAY;
# - a build log that cannot be written (the log a directory, build/ a file):
#   a clear message, a non-zero status, and the stale binary left in the build
#   tree from an earlier build is not run;
# - a configuration and a compilation that fail: the end of the log and its
#   path, a non-zero status, the stale binary not run; once the sources are
#   mended, the program built from them (in a tree without the tests) runs
#   and writes its transcript.
#   run_sh.sh ROOT
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
problem() {
    echo "  $*"
    status=1
}

fresh_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/tree" -xf -
}

# A binary from an earlier build, which says so if it is ever run.
stale_binary() {
    local binary=$work/tree/build/programs/programs/sqrt_search/sqrt_search
    mkdir -p "${binary%/*}"
    printf '#!/bin/sh\ntouch "%s"\n' "$work/stale-ran" >"$binary"
    chmod +x "$binary"
    rm -f "$work/stale-ran"
}

mkdir -p "$work/recording" "$work/installed"
for tool in dpkg-query apt-get sudo cmake; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$work/calls" >"$work/recording/$tool"
done
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/installed/dpkg-query"
chmod +x "$work/recording/"* "$work/installed/"*

# Run ./run.sh ARGS... in the tree with PATH_FIRST ahead of PATH and DISPLAY
# set or unset; the status in code.
run() {
    local path_first=$1 display=$2
    shift 2
    local settings=(PATH="$path_first:$PATH" CMAKE_BUILD_PARALLEL_LEVEL=4 DISPLAY=:0)
    [ "$display" = unset ] && settings=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${settings[@]:0:2}")
    env "${settings[@]}" timeout 280 "$work/tree/run.sh" "$@" </dev/null >"$work/out" 2>"$work/err"
    code=$?
}

fresh_tree
echo "refused before any set-up or build:"
while IFS='|' read -r label display expected message args; do
    : >"$work/calls"
    read -ra words <<<"$args"
    [ "$args" = "''" ] && words=('')
    run "$work/recording" "$display" "${words[@]}"
    echo "$label: exit status $code, $(head -n 1 "$work/err")"
    [ "$code" -eq "$expected" ] || problem "expected exit status $expected"
    grep -qF -- "$message" "$work/err" || problem "expected '$message' on standard error"
    [ ! -s "$work/calls" ] || problem "set-up or build ran: $(tr '\n' ';' <"$work/calls")"
    [ ! -s "$work/out" ] || problem "wrote on standard output: $(cat "$work/out")"
done <<'CASES'
an unknown name|set|2|No program named 'sqrt_cube'|sqrt_cube
a pattern|set|2|No program named 'sqrt_searc.'|sqrt_searc.
a pattern of the whole name|set|2|No program named '.*'|.*
an empty name|set|2|No program named ''|''
a gallery with its size, without DISPLAY|unset|1|DISPLAY is not set|lattice_paths 3 5
a gallery without DISPLAY|unset|1|DISPLAY is not set|lattice_paths
CASES

echo "a build log that cannot be written:"
while IFS='|' read -r label setting; do
    fresh_tree
    stale_binary
    : >"$work/calls"
    case $setting in
    log-directory) mkdir -p "$work/tree/build/programs-build.log" ;;
    build-file) rm -rf "$work/tree/build" && echo "not a directory" >"$work/tree/build" ;;
    esac
    run "$work/installed" set sqrt_search
    echo "$label: exit status $code, $(tail -n 1 "$work/err")"
    [ "$code" -ne 0 ] || problem "expected a failure status"
    grep -qF "build/programs-build.log" "$work/err" || problem "the message does not name the log"
    [ ! -e "$work/stale-ran" ] || problem "ran the binary of an earlier build"
    [ ! -s "$work/out" ] || problem "wrote on standard output: $(cat "$work/out")"
done <<'CASES'
the log is a directory|log-directory
build is a file|build-file
CASES

echo "a failed configuration or compilation, then mended sources:"
fresh_tree
cp "$work/tree/CMakeLists.txt" "$work/CMakeLists.txt"
cp "$work/tree/programs/sqrt_search/program.cpp" "$work/program.cpp"
while IFS='|' read -r label fault expected; do
    stale_binary
    cp "$work/CMakeLists.txt" "$work/tree/CMakeLists.txt"
    cp "$work/program.cpp" "$work/tree/programs/sqrt_search/program.cpp"
    case $fault in
    configure) echo 'message(FATAL_ERROR "a configuration that fails on purpose")' >>"$work/tree/CMakeLists.txt" ;;
    compile) echo 'static_assert(false, "a compilation that fails on purpose");' >>"$work/tree/programs/sqrt_search/program.cpp" ;;
    esac
    run "$work/installed" set sqrt_search
    echo "$label: exit status $code, $(tail -n 1 "$work/err")"
    if [ "$fault" = none ]; then
        [ "$code" -eq 0 ] || problem "exit status $code, expected 0"
        cmp -s "$work/out" "$root/tests/sqrt_search/sqrt_search.expected" ||
            problem "the transcript differs from tests/sqrt_search/sqrt_search.expected: $(cat "$work/out")"
        grep -q "^Building the programs .* done in [0-9]* s\$" "$work/err" || problem "no line for the build"
        [ ! -e "$work/tree/build/programs/tests" ] || problem "the programs' build also configured the tests"
    else
        [ "$code" -ne 0 ] || problem "expected a failure status"
        grep -qF "$expected" "$work/err" || problem "the end of the log, with '$expected', is not shown"
        grep -qF "build/programs-build.log" "$work/err" || problem "the log's path is not shown"
        [ ! -s "$work/out" ] || problem "wrote on standard output: $(cat "$work/out")"
    fi
    [ ! -e "$work/stale-ran" ] || problem "ran the binary of an earlier build"
done <<'CASES'
the configuration fails|configure|a configuration that fails on purpose
the compilation fails|compile|a compilation that fails on purpose
the sources mended|none|
CASES

echo "a console program's arguments reach it:"
run "$work/installed" set sqrt_search a=5 m=11
echo "named defaults: exit status $code"
[ "$code" -eq 0 ] && cmp -s "$work/out" "$root/tests/sqrt_search/sqrt_search.expected" ||
    problem "sqrt_search a=5 m=11: exit status $code, transcript $(cat "$work/out")"
run "$work/installed" set sqrt_search 5 5
echo "a refused instance: exit status $code, $(tail -n 1 "$work/err")"
[ "$code" -eq 2 ] && grep -q '^sqrt_search: a = 5 : ' "$work/err" ||
    problem "sqrt_search 5 5: exit status $code, expected 2 and the program's refusal"
exit $status
