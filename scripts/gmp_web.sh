#!/usr/bin/env bash
# GMP (with gmpxx) for the web edition: Debian's own source package of the
# libgmp-dev the machine has, compiled to WebAssembly by Emscripten, installed
# into a prefix in the build tree and reused while that prefix is complete.
#   scripts/gmp_web.sh [PREFIX]        (default build/gmp-web)
# The deb-src entry lives in a private apt configuration beside the prefix
# (its own sources list, lists and cache): the machine's apt stays untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mkdir -p "${1:-$root/build/gmp-web}" && cd "${1:-$root/build/gmp-web}" && pwd)

[ -f "$prefix/lib/libgmpxx.a" ] && [ -f "$prefix/include/gmpxx.h" ] && exit 0

# The same upstream release and Debian patches as the native library.
version=$(dpkg-query -W -f='${Version}' libgmp-dev)
work=$prefix/work
apt_dir=$work/apt
rm -rf "$work"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/source"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt_dir/sources.list"
private_apt=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
apt-get "${private_apt[@]}" update
(cd "$work/source" && apt-get "${private_apt[@]}" source "gmp=$version")
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'gmp-*' | head -n 1)

# Debian's Emscripten finds its JavaScript tools' modules (acorn) there.
export NODE_PATH=/usr/share/nodejs
# Portable C (no assembly), static only; --host=none is GMP's generic target.
cd "$source_dir"
# Debian's source leaves out the manual (doc/); configure still writes its
# Makefile, here one that does nothing.
[ -f doc/Makefile.in ] || { mkdir -p doc && printf 'all:\n.DEFAULT:\n\t@:\n' >doc/Makefile.in; }
emconfigure ./configure --host=none --disable-assembly --enable-cxx \
    --disable-shared --enable-static --prefix="$prefix" CFLAGS=-O2 CXXFLAGS=-O2
emmake make -j"${CMAKE_BUILD_PARALLEL_LEVEL:-2}"
emmake make install
rm -rf "$work"
