#!/usr/bin/env bash
# Regenerates the README's pictures of the galleries, docs/<gallery>-page<N>.png,
# one per page, from what their drawing code leaves on the surface at each wait.
#   scripts/gallery_pictures.sh             with the release build (configured and built here)
#   scripts/gallery_pictures.sh BUILD_DIR   with a configured build tree of your own
# Needs ImageMagick's convert (Debian's imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ge 1 ]; then
    build=$1
else
    build=build/release
    cmake --preset release >/dev/null
fi
cmake --build "$build" --target gallery_pages >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for gallery in lattice_paths self_avoiding_walks; do
    "$build/tests/window/gallery_pages" "$gallery" "$work" >/dev/null
done

mkdir -p docs
rm -f docs/lattice_paths-page*.png docs/self_avoiding_walks-page*.png
for ppm in "$work"/*.ppm; do
    png=docs/$(basename "${ppm%.ppm}").png
    # No time stamps: the same pages give the same files.
    convert "$ppm" -strip -define png:exclude-chunks=date,time "$png"
    echo "$png"
done
