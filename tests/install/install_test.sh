# The suite installed as a user installs it, and run from there:
#   install_test.sh prefix|deb SOURCE-DIR BUILD-DIR GALLERY_PAGES VERSION "PROGRAMS" "GALLERIES" PACKAGE
# prefix: cmake --install into a scratch prefix. deb: first cpack -G DEB
# with `file`, then dpkg-shlibdeps, missing from PATH: it fails and writes
# no package. Then cpack writes the two packages, the console programs' and
# the galleries'; for each, its name, control fields (the changelog's
# maintainer, no Homepage) and contents (dated by SOURCE_DATE_EPOCH, the last
# commit's date) are checked, lintian finds no error and no warning, its
# Depends are satisfied on this machine and name the package of every
# library its programs load, the console package's naming nothing beyond the
# C and C++ runtime and GMP, the galleries' SDL 1.2; then their files are
# unpacked with dpkg-deb -x. Then, in the installed tree:
# - bin holds the programs, share/man/man1 their gzip-compressed pages and
#   share/doc/<package> each package's copyright and changelog, and nothing
#   else is installed;
# - no program has an RPATH or RUNPATH, each finds its libraries, and no
#   file names the source or the build tree;
# - each console program, started from / with a bare environment, prints its
#   expected transcript; sqrt_tonelli on an instance of its own (10 13, and
#   the same named) prints what the build tree's program prints;
# - each page is whole and clean (pages.sh), man finds it by name, and every
#   example of a console program's page runs as the page says;
# - each gallery shows its pages in a real window under Xvfb and ends on its
#   keys (tests/window/real_window.sh).
# deb, as root (or with sudo): both packages then installed with apt-get,
# each console program and gallery run from /usr/bin (the galleries' pixels
# under the SDL 1.2 that the package resolved to), and both removed again.
set -u
way=$1 root=$2 build=$3 tools=$4 version=$5 suite=$8
. "$root/scripts/catalogue.sh"
read -ra programs <<<"$6"
read -ra galleries <<<"$7"
. "$root/tests/install/pages.sh"
work=$(mktemp -d)
installed_here=''
cleanup() {
    [ -n "$installed_here" ] && as_root timeout 900 apt-get -o DPkg::Lock::Timeout=600 remove -y $installed_here >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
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
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}
is_gallery() {
    [[ " ${galleries[*]} " == *" $1 "* ]]
}
# The date of the pages and of the packages' files: the last commit's.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
consoles=()
for name in "${programs[@]}"; do
    is_gallery "$name" || consoles+=("$name")
done
doc_files=()
for package in $suite $suite-galleries; do
    doc_files+=("share/doc/$package/copyright" "share/doc/$package/changelog.gz")
done
# Every program with its page, and each package's documents.
installed_files() {
    local name file
    for name in "${programs[@]}"; do
        echo "bin/$name"
        echo "share/man/man1/$name.1.gz"
    done
    for file in "${doc_files[@]}"; do
        echo "$file"
    done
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
    for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-checkbuilddeps lintian file; do
        command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (Debian's dpkg-dev, lintian, file); scripts/setup.sh test installs it"; exit 1; }
    done
    # cpack with one tool it needs missing from PATH: it fails, and writes nothing.
    for hidden in file dpkg-shlibdeps; do
        mkdir "$work/path-$hidden"
        IFS=: read -ra directories <<<"$PATH"
        for directory in "${directories[@]}"; do
            for command in "$directory"/*; do
                [ "${command##*/}" = "$hidden" ] || [ -e "$work/path-$hidden/${command##*/}" ] ||
                    ln -s "$command" "$work/path-$hidden/${command##*/}"
            done
        done
        PATH=$work/path-$hidden timeout 200 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/refused" \
            >"$work/cpack.log" 2>&1
        code=$?
        written=$(find "$work/refused" -name '*.deb' 2>/dev/null | paste -sd ' ')
        if [ $code -eq 0 ] || [ -n "$written" ] || ! grep -qF "cpack: $hidden is missing" "$work/cpack.log"; then
            fail "cpack without $hidden: exit status $code, wrote '$written': $(cat "$work/cpack.log")"
        else
            echo "cpack without $hidden: refused, no package written"
        fi
        rm -rf "$work/refused"
    done

    started=$SECONDS
    if ! timeout 200 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
        echo "cpack -G DEB failed:"
        cat "$work/cpack.log"
        exit 1
    fi
    arch=$(dpkg --print-architecture)
    packages=$(cd "$work/package" && ls -- *.deb 2>/dev/null | paste -sd ' ')
    wanted="${suite}-galleries_${version}_$arch.deb ${suite}_${version}_$arch.deb"
    if [ "$packages" != "$wanted" ]; then
        echo "cpack wrote '$packages', expected $wanted"
        exit 1
    fi
    echo "cpack -G DEB: $packages in $((SECONDS - started)) s"
    maintainer=$(sed -n 's/^ -- \(.* <[^>]*>\)  .*/\1/p' "$root/packaging/changelog" | head -n 1)
    stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
    mkdir "$work/root"
    for package in $suite $suite-galleries; do
        deb=$work/package/${package}_${version}_$arch.deb
        if [ $package = $suite ]; then members=("${consoles[@]}"); else members=("${galleries[@]}"); fi
        echo "$package: $(stat -c %s "$deb") bytes, ${members[*]}"
        field() { dpkg-deb -f "$deb" "$1"; }
        for expected in "Package $package" "Version $version" "Architecture $arch" "Section math" "Maintainer $maintainer"; do
            value=$(field "${expected%% *}")
            [ "$value" = "${expected#* }" ] || fail "$package: its ${expected%% *} is '$value', expected '${expected#* }'"
        done
        [ -n "$(field Description)" ] || fail "$package has no Description"
        [ -z "$(field Homepage)" ] || fail "$package names a Homepage: $(field Homepage)"
        depends=$(field Depends)
        echo "$package: Depends: $depends"
        dpkg-checkbuilddeps -d "$depends" /dev/null ||
            fail "$package: its Depends are not satisfied by the packages installed here"
        named=" $(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ :(].*//' | paste -sd ' ') "
        if [ $package = $suite ]; then
            for dependency in $named; do
                case $dependency in
                libc6 | libgcc-s1 | libstdc++6 | libgmp10 | libecm1) ;;
                *) fail "$package depends on $dependency, beyond the C and C++ runtime, GMP and GMP-ECM" ;;
                esac
            done
        else
            [[ $named == *" libsdl1.2debian "* ]] || fail "$package: its Depends name no libsdl1.2debian"
        fi
        # Every library a built program names (NEEDED) must come from a package
        # its Depends names: the package itself or one it provides.
        unset owners
        declare -A owners=()
        for name in "${members[@]}"; do
            program=$build/programs/$name/$name
            while read -r library; do
                path=$(ldd "$program" | awk -v library="$library" '$1 == library && $2 == "=>" { print $3 }')
                [ -n "$path" ] || { fail "$name: ldd does not find $library"; continue; }
                owned=$(owner "$path")
                [ -n "$owned" ] || { fail "$name: no Debian package owns $path"; continue; }
                owners[$owned]="${owners[$owned]:-} $name:$library"
            done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
        done
        for owned in "${!owners[@]}"; do
            provides=$(dpkg-query -W -f='${Provides}' "$owned" | tr ',' '\n' | sed 's/^ *//; s/[ :(].*//')
            found=''
            for candidate in "$owned" $provides; do
                [[ $named == *" $candidate "* ]] && found=$candidate
            done
            if [ -n "$found" ]; then
                echo "$package: the libraries of $owned (${owners[$owned]# }): Depends names $found"
            else
                fail "$package: Depends names neither $owned nor what it provides ($provides), which holds${owners[$owned]}"
            fi
        done

        # Its contents: its programs, their pages and its documents, owned by
        # root, every one dated by SOURCE_DATE_EPOCH.
        TZ=UTC dpkg-deb -c "$deb" | awk '{ print substr($1, 1, 1), $1, $2, $4, $5, $6 }' | sort >"$work/contents"
        {
            for directory in ./usr/ ./usr/bin/ ./usr/share/ ./usr/share/man/ ./usr/share/man/man1/ ./usr/share/doc/ \
                             "./usr/share/doc/$package/"; do
                echo "d drwxr-xr-x root/root $stamp $directory"
            done
            for name in "${members[@]}"; do
                echo "- -rwxr-xr-x root/root $stamp ./usr/bin/$name"
                echo "- -rw-r--r-- root/root $stamp ./usr/share/man/man1/$name.1.gz"
            done
            echo "- -rw-r--r-- root/root $stamp ./usr/share/doc/$package/copyright"
            echo "- -rw-r--r-- root/root $stamp ./usr/share/doc/$package/changelog.gz"
        } | sort >"$work/expected-contents"
        diff "$work/expected-contents" "$work/contents" >"$work/contents.diff" ||
            fail "$package: dpkg-deb -c, expected (<) against found (>): $(cat "$work/contents.diff")"
        dpkg-deb -x "$deb" "$work/root" || fail "$package: dpkg-deb -x failed"
        cmp -s "$work/root/usr/share/doc/$package/copyright" "$root/packaging/copyright" ||
            fail "$package: its copyright is not packaging/copyright"
        gzip -dc "$work/root/usr/share/doc/$package/changelog.gz" | cmp -s - "$root/packaging/changelog" ||
            fail "$package: its changelog.gz is not packaging/changelog"

        # lintian, as Debian's archive runs it: no error, no warning.
        timeout 200 lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
        code=$?
        tags=$(grep -E '^[EW]: ' "$work/lintian.log")
        if [ $code -ne 0 ] || [ -n "$tags" ]; then
            fail "$package: lintian exits with $code: $(cat "$work/lintian.log")"
        else
            echo "$package: lintian finds no error and no warning"
        fi
    done
    sdl=$(ldd "$build/programs/${galleries[0]}/${galleries[0]}" | awk '$1 ~ /^libSDL-1\.2\.so/ { print $3 }')
    [ -n "$sdl" ] || fail "${galleries[0]} loads no SDL 1.2"
    tree=$work/root/usr
    installed=$work/root
    ;;
*)
    echo "usage: install_test.sh prefix|deb SOURCE-DIR BUILD-DIR GALLERY_PAGES VERSION PROGRAMS GALLERIES PACKAGE"
    exit 2
    ;;
esac

# What is installed: the programs, their pages and the documents, nothing else.
installed_files | sed "s|^|$tree/|" | sort >"$work/expected-files"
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
    page=$tree/share/man/man1/$name.1.gz
    if ! (cd / && timeout 20 "$tree/bin/$name" --parameters </dev/null >"$work/$name.parameters"); then
        fail "installed $name --parameters failed"
        continue
    fi
    description=$(catalogue_description "$name")
    others=$(printf '%s\n' "${programs[@]}" | grep -vx "$name" | paste -sd ' ')
    check_page "$page" "$work/$name.parameters" "$description" "$(TZ=UTC date -d "@$epoch" +%F)" "$others" || status=1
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

# The galleries of BIN in a real window, their standard output that of the
# tests; skipped (77) when no window can be tested here.
skipped=0
gallery_windows() {
    local bin=$1 label=$2 name expected_out
    for name in "${galleries[@]}"; do
        expected_out=''
        [ -f "$root/tests/$name/$name.expected" ] && IFS= read -r -d '' expected_out <"$root/tests/$name/$name.expected"
        timeout 150 bash "$root/tests/window/real_window.sh" "$bin/$name" "$tools/${name}_pages" "$expected_out" >"$work/window.log" 2>&1
        case $? in
        0) echo "$label $name in a real window: $(tail -n 1 "$work/window.log")" ;;
        77) skipped=1; cat "$work/window.log" ;;
        *) fail "$label $name in a real window: $(cat "$work/window.log")" ;;
        esac
    done
}
gallery_windows "$tree/bin" installed

# Both packages installed on this machine as a user installs them, run from
# /usr/bin and removed. One test at a time on the machine (flock), and never
# over packages that someone installed before.
if [ "$way" = deb ]; then
    if [ "$(id -u)" -ne 0 ] && ! sudo -n true >/dev/null 2>&1; then
        echo "not root and no sudo: the packages are not installed here"
        skipped=1
    else
        exec 9>/tmp/residues-and-walks-install-test.lock
        flock -w 600 9 || fail "the install lock is held by another test"
        before=$(dpkg-query -W -f='${Package} ${Status}\n' $suite $suite-galleries 2>/dev/null | grep ' installed$')
        if [ -n "$before" ]; then
            echo "already installed, left alone: $before"
            skipped=1
        else
            apt_get() {
                as_root timeout 900 env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
            }
            installed_here="$suite $suite-galleries"
            debs=("$work/package/${suite}_${version}_$arch.deb" "$work/package/${suite}-galleries_${version}_$arch.deb")
            if ! apt_get install -y --no-install-recommends "${debs[@]}" >"$work/apt.log" 2>&1; then
                fail "apt-get install of both packages failed: $(tail -n 20 "$work/apt.log")"
            else
                echo "apt-get installed $suite and $suite-galleries"
                for name in "${consoles[@]}"; do
                    run "/usr/bin/$name"
                    code=$?
                    if [ $code -ne 0 ] || [ -s "$work/err" ] || ! cmp -s "$work/out" "$root/tests/$name/$name.expected"; then
                        fail "/usr/bin/$name: exit status $code, standard error '$(cat "$work/err")'"
                    fi
                    found=$(env -u MANPATH PATH=/usr/bin:/bin timeout 20 man -w "$name" 2>&1)
                    [ "$found" = "/usr/share/man/man1/$name.1.gz" ] || fail "man -w $name finds '$found'"
                done
                echo "every console program in /usr/bin prints its expected transcript, and man finds its page"
                sdl=$(ldd "/usr/bin/${galleries[0]}" | awk '$1 ~ /^libSDL-1\.2\.so/ { print $3 }')
                echo "the galleries load SDL 1.2 from $(owner "$(readlink -f "$sdl")") ($sdl)"
                gallery_windows /usr/bin "/usr/bin:"
            fi
            if apt_get remove -y $suite $suite-galleries >"$work/apt.log" 2>&1; then
                installed_here=''
                left=$(dpkg-query -W -f='${Package} ${Status}\n' $suite $suite-galleries 2>/dev/null | grep ' installed$')
                [ -z "$left" ] || fail "still installed after apt-get remove: $left"
                for name in "${programs[@]}"; do
                    [ -e "/usr/bin/$name" ] && fail "/usr/bin/$name is left after apt-get remove"
                done
                echo "apt-get removed both, and nothing of them is left in /usr/bin"
            else
                fail "apt-get remove failed: $(tail -n 20 "$work/apt.log")"
            fi
        fi
    fi
fi
[ $status -eq 0 ] && [ $skipped -eq 1 ] && exit 77
exit $status
