#!/usr/bin/env bash
# GMP (with gmpxx) and GMP-ECM for the web edition: Debian's own source
# packages of the libgmp-dev and libecm-dev the machine has, compiled to
# WebAssembly by Emscripten, installed into a prefix in the build tree and
# reused while that prefix is complete.
#   scripts/gmp_web.sh [PREFIX]        (default build/gmp-web)
# The deb-src entry lives in a private apt configuration beside the prefix
# (its own sources list, lists and cache): the machine's apt stays untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mkdir -p "${1:-$root/build/gmp-web}" && cd "${1:-$root/build/gmp-web}" && pwd)

complete() {
    for file in lib/libgmp.a lib/libgmpxx.a lib/libecm.a include/gmpxx.h include/ecm.h; do
        [ -f "$prefix/$file" ] || return 1
    done
}
complete && exit 0

work=$prefix/work
apt_dir=$work/apt
rm -rf "$work"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/source"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt_dir/sources.list"
private_apt=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
apt-get "${private_apt[@]}" update

# The source of the installed binary package: the same upstream release and
# Debian patches as the native library. Prints the unpacked directory.
fetch() {
    local source=$1 binary=$2
    (cd "$work/source" && apt-get "${private_apt[@]}" source "$source=$(dpkg-query -W -f='${Version}' "$binary")") >&2
    find "$work/source" -mindepth 1 -maxdepth 1 -type d -name "$source-*" | head -n 1
}

# Debian's Emscripten finds its JavaScript tools' modules (acorn) there.
export NODE_PATH=/usr/share/nodejs
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

# Portable C (no assembly), static only; --host=none is GMP's generic target.
cd "$(fetch gmp libgmp-dev)"
# Debian's source leaves out the manual (doc/); configure still writes its
# Makefile, here one that does nothing.
[ -f doc/Makefile.in ] || { mkdir -p doc && printf 'all:\n.DEFAULT:\n\t@:\n' >doc/Makefile.in; }
emconfigure ./configure --host=none --disable-assembly --enable-cxx \
    --disable-shared --enable-static --prefix="$prefix" CFLAGS=-O2 CXXFLAGS=-O2
emmake make -j"$jobs"
emmake make install

# GMP-ECM's library alone (not its program), over that GMP, in portable C:
# no assembly for Montgomery's multiplication, no OpenMP.
cd "$(fetch gmp-ecm libecm-dev)"
autoreconf -fi
emconfigure ./configure --host=none --disable-asm-redc --disable-openmp --with-gmp="$prefix" \
    --disable-shared --enable-static --prefix="$prefix" CFLAGS=-O2
emmake make -j"$jobs" libecm.la
emmake make install-libLTLIBRARIES install-includeHEADERS
rm -rf "$work"
complete
