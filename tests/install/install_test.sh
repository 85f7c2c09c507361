#!/usr/bin/env bash
# The suite installed as a user installs it, and run from there:
#   install_test.sh prefix|deb SOURCE-DIR BUILD-DIR GALLERY_PAGES VERSION "PROGRAMS" "GALLERIES"
# prefix: cmake --install into a scratch prefix. deb: cpack -G DEB in a
# scratch directory, the package's name, control fields and contents checked,
# its Depends satisfied on this machine and naming the package of every
# library the programs load (SDL 1.2's for the galleries); then its files
# unpacked with dpkg-deb -x (nothing is installed on the system).
# Then, in the installed tree:
# - bin holds the programs and share/man/man1 their pages, and nothing else
#   is installed;
# - no program has an RPATH or RUNPATH, each finds its libraries, and no
#   file names the source or the build tree;
# - each console program, started from / with a bare environment, prints its
#   expected transcript; sqrt_tonelli on an instance of its own (10 13, and
#   the same named) prints what the build tree's program prints;
# - each page is whole and clean (pages.sh), man finds it by name, and every
#   example of a console program's page runs as the page says;
# - each gallery shows its pages in a real window under Xvfb and ends on its
#   keys (tests/window/real_window.sh).
set -u
way=$1 root=$2 build=$3 tools=$4 version=$5
. "$root/scripts/catalogue.sh"
read -ra programs <<<"$6"
read -ra galleries <<<"$7"
. "$root/tests/install/pages.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "$*"
    status=1
}
# The Debian package that owns the library at PATH; ldd names it under /lib,
# dpkg under /lib or /usr/lib, as it was packaged.
owner() {
    local path=$1 alternative
    case $path in
    /usr/lib/*) alternative=${path#/usr} ;;
    /lib/*) alternative=/usr$path ;;
    *) alternative=$path ;;
    esac
    { dpkg -S "$path" || dpkg -S "$alternative"; } 2>/dev/null | head -n 1 | sed 's/[:,].*//'
}

case $way in
prefix)
    if ! timeout 120 cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1; then
        echo "cmake --install failed:"
        cat "$work/install.log"
        exit 1
    fi
    tree=$work/prefix
    installed=$tree
    ;;
deb)
    for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-checkbuilddeps; do
        command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (Debian's dpkg-dev); scripts/setup.sh test installs it"; exit 1; }
    done
    started=$SECONDS
    if ! timeout 200 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
        echo "cpack -G DEB failed:"
        cat "$work/cpack.log"
        exit 1
    fi
    arch=$(dpkg --print-architecture)
    deb=$work/package/residues-and-walks_${version}_$arch.deb
    packages=$(cd "$work/package" && ls -- *.deb 2>/dev/null | paste -sd ' ')
    if [ ! -f "$deb" ] || [ "$packages" != "${deb##*/}" ]; then
        echo "cpack wrote '$packages', expected ${deb##*/} alone"
        exit 1
    fi
    echo "${deb##*/}: $(stat -c %s "$deb") bytes, made in $((SECONDS - started)) s"

    field() { dpkg-deb -f "$deb" "$1"; }
    for expected in "Package residues-and-walks" "Version $version" "Architecture $arch" "Section math"; do
        value=$(field "${expected%% *}")
        [ "$value" = "${expected#* }" ] || fail "its ${expected%% *} is '$value', expected '${expected#* }'"
    done
    [ -n "$(field Maintainer)" ] || fail "it has no Maintainer"
    [ -n "$(field Description)" ] || fail "it has no Description"
    depends=$(field Depends)
    echo "Depends: $depends"
    dpkg-checkbuilddeps -d "$depends" /dev/null ||
        fail "its Depends are not satisfied by the packages installed here"
    # Every library a built program names (NEEDED) must come from a package
    # its Depends names: the package itself or one it provides.
    declare -A owners=()
    for name in "${programs[@]}"; do
        program=$build/programs/$name/$name
        while read -r library; do
            path=$(ldd "$program" | awk -v library="$library" '$1 == library && $2 == "=>" { print $3 }')
            [ -n "$path" ] || { fail "$name: ldd does not find $library"; continue; }
            package=$(owner "$path")
            [ -n "$package" ] || { fail "$name: no Debian package owns $path"; continue; }
            owners[$package]="${owners[$package]:-} $name:$library"
        done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    done
    named=" $(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ :(].*//' | paste -sd ' ') "
    for package in "${!owners[@]}"; do
        provides=$(dpkg-query -W -f='${Provides}' "$package" | tr ',' '\n' | sed 's/^ *//; s/[ :(].*//')
        found=''
        for candidate in "$package" $provides; do
            [[ $named == *" $candidate "* ]] && found=$candidate
        done
        if [ -n "$found" ]; then
            echo "the libraries of $package (${owners[$package]# }): Depends names $found"
        else
            fail "Depends names neither $package nor what it provides ($provides), which holds${owners[$package]}"
        fi
    done
    sdl=$(ldd "$build/programs/${galleries[0]}/${galleries[0]}" | awk '$1 ~ /^libSDL-1\.2\.so/ { print $3 }')
    [ -n "$sdl" ] || fail "${galleries[0]} loads no SDL 1.2"

    # Its contents: the programs and the pages, owned by root, nothing else.
    dpkg-deb -c "$deb" | awk '{ print substr($1, 1, 1), $1, $2, $6 }' | sort >"$work/contents"
    {
        for directory in ./usr/ ./usr/bin/ ./usr/share/ ./usr/share/man/ ./usr/share/man/man1/; do
            echo "d drwxr-xr-x root/root $directory"
        done
        for name in "${programs[@]}"; do
            echo "- -rwxr-xr-x root/root ./usr/bin/$name"
            echo "- -rw-r--r-- root/root ./usr/share/man/man1/$name.1"
        done
    } | sort >"$work/expected-contents"
    diff "$work/expected-contents" "$work/contents" >"$work/contents.diff" ||
        fail "dpkg-deb -c, expected (<) against found (>): $(cat "$work/contents.diff")"
    dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
    tree=$work/root/usr
    installed=$work/root
    ;;
*)
    echo "usage: install_test.sh prefix|deb SOURCE-DIR BUILD-DIR GALLERY_PAGES VERSION PROGRAMS GALLERIES"
    exit 2
    ;;
esac

# What is installed: the programs and their pages, nothing else.
{
    for name in "${programs[@]}"; do
        echo "$tree/bin/$name"
        echo "$tree/share/man/man1/$name.1"
    done
} | sort >"$work/expected-files"
find "$installed" ! -type d | sort >"$work/files"
diff "$work/expected-files" "$work/files" >"$work/files.diff" ||
    fail "installed, expected (<) against found (>): $(cat "$work/files.diff")"

for name in "${programs[@]}"; do
    program=$tree/bin/$name
    [ -x "$program" ] || continue
    paths=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')
    [ -n "$paths" ] && fail "$name has a library path: $paths"
    missing=$(ldd "$program" | grep 'not found')
    [ -n "$missing" ] && fail "$name: $missing"
done
for tree_path in "$root" "$build"; do
    naming=$(grep -rlaF -- "$tree_path" "$installed")
    [ -n "$naming" ] && fail "these installed files name $tree_path: $naming"
done

# The console programs from / with a bare environment, their pause answered by
# the end of the input.
run() {
    (cd / && env -i PATH=/usr/bin:/bin timeout 20 "$@" </dev/null >"$work/out" 2>"$work/err")
}
for name in "${programs[@]}"; do
    [[ " ${galleries[*]} " == *" $name "* ]] && continue
    run "$tree/bin/$name"
    code=$?
    if [ $code -ne 0 ] || [ -s "$work/err" ] || ! cmp -s "$work/out" "$root/tests/$name/$name.expected"; then
        fail "installed $name: exit status $code, standard error '$(cat "$work/err")', its transcript $(cmp "$work/out" "$root/tests/$name/$name.expected" 2>&1 || true)"
    else
        echo "installed $name: its expected transcript"
    fi
done
if [[ " ${programs[*]} " == *" sqrt_tonelli "* ]]; then
    for instance in "10 13" "p=13 a=10"; do
        read -ra arguments <<<"$instance"
        run "$build/programs/sqrt_tonelli/sqrt_tonelli" "${arguments[@]}"
        built=$?
        mv "$work/out" "$work/built"
        run "$tree/bin/sqrt_tonelli" "${arguments[@]}"
        code=$?
        if [ $built -ne 0 ] || [ $code -ne 0 ] || ! cmp -s "$work/out" "$work/built" || cmp -s "$work/out" "$root/tests/sqrt_tonelli/sqrt_tonelli.expected"; then
            fail "sqrt_tonelli $instance: exit status $code installed, $built built, and its transcript $(cmp "$work/out" "$work/built" 2>&1 || echo "the build tree's")"
        else
            echo "installed sqrt_tonelli $instance: the build tree's transcript, $(wc -l <"$work/out") lines"
        fi
    done
else
    fail "no sqrt_tonelli in the programs"
fi

# The pages, each from the installed program's own descriptor, found by man
# beside the installed bin in PATH, as man-db looks for them; a console page's examples run from a scratch
# directory with the installed bin first in PATH.
mkdir "$work/examples"
for name in "${programs[@]}"; do
    page=$tree/share/man/man1/$name.1
    if ! (cd / && timeout 20 "$tree/bin/$name" --parameters </dev/null >"$work/$name.parameters"); then
        fail "installed $name --parameters failed"
        continue
    fi
    description=$(catalogue_description "$name")
    check_page "$page" "$work/$name.parameters" "$description" || status=1
    found=$(env -u MANPATH PATH="$tree/bin:/usr/bin:/bin" timeout 20 man -w "$name" 2>&1)
    [ "$found" = "$page" ] || fail "man -w $name finds '$found', not $page"
    [[ " ${galleries[*]} " == *" $name "* ]] && continue
    examples=0
    while IFS= read -r command; do
        examples=$((examples + 1))
        rm -f "$work/examples/"*
        (cd "$work/examples" && env -i PATH="$tree/bin:/usr/bin:/bin" timeout 20 sh -c "$command" </dev/null >"$work/out" 2>"$work/err")
        code=$?
        result=$work/out
        [ -f "$work/examples/transcript.txt" ] && [ ! -s "$work/out" ] && result=$work/examples/transcript.txt
        if [ $code -ne 0 ] || [ -s "$work/err" ]; then
            fail "$name's example '$command': exit status $code, standard error '$(cat "$work/err")'"
        elif [[ $command == *--help ]]; then
            [ "$(head -n 1 "$result")" = "usage: $(awk -F '\t' '$1 == "usage" { print $2 }' "$work/$name.parameters")" ] ||
                fail "$name's example '$command' does not print its usage first"
        elif [[ " $command " == *" --"* ]]; then
            # An option adds to the transcript: its lines all there, in order.
            awk 'NR == FNR { wanted[++lines] = $0; next } next_line <= lines && $0 == wanted[next_line + 0] { next_line++ }
                 BEGIN { next_line = 1 } END { exit next_line <= lines }' \
                "$root/tests/$name/$name.expected" "$result" ||
                fail "$name's example '$command' does not print the compiled-in transcript's lines in order"
        elif ! cmp -s "$result" "$root/tests/$name/$name.expected"; then
            fail "$name's example '$command' does not print the compiled-in transcript"
        fi
    done < <(LC_ALL=C.UTF-8 MANWIDTH=2000 man -l "$page" 2>/dev/null |
             awk '/^[^ ]/ { inside = ($0 == "EXAMPLES") } inside && /^       [^ ]/ { sub(/^ +/, ""); print }')
    [ $examples -ge 2 ] || fail "$name's page has $examples examples"
done
[ $status -eq 0 ] && echo "every page clean, found by man, and each console page's examples as it says"

# The galleries in a real window, their standard output that of the tests.
skipped=0
for name in "${galleries[@]}"; do
    expected_out=''
    [ -f "$root/tests/$name/$name.expected" ] && IFS= read -r -d '' expected_out <"$root/tests/$name/$name.expected"
    timeout 150 bash "$root/tests/window/real_window.sh" "$tree/bin/$name" "$tools/${name}_pages" "$expected_out" >"$work/window.log" 2>&1
    case $? in
    0) echo "installed $name in a real window: $(tail -n 1 "$work/window.log")" ;;
    77) skipped=1; cat "$work/window.log" ;;
    *) fail "installed $name in a real window: $(cat "$work/window.log")" ;;
    esac
done
[ $status -eq 0 ] && [ $skipped -eq 1 ] && exit 77
exit $status
