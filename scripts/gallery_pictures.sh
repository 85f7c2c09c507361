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
# The galleries are the programs of kind gallery in the catalogue.
. scripts/catalogue.sh
galleries=$(catalogue_names gallery)
for gallery in $galleries; do
    cmake --build "$build" --target "${gallery}_pages" >/dev/null
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs
for gallery in $galleries; do
    "$build/tests/window/${gallery}_pages" "$gallery" "$work" >/dev/null
    rm -f "docs/$gallery-page"*.png
done

for ppm in "$work"/*.ppm; do
    png=docs/$(basename "${ppm%.ppm}").png
    # No time stamps: the same pages give the same files.
    convert "$ppm" -strip -define png:exclude-chunks=date,time "$png"
    echo "$png"
done
