#!/usr/bin/env bash
# The README's pictures, docs/<gallery>-page<N>.png, are the galleries' pages
# as their drawing code leaves them at each wait, one per page, pixel for
# pixel and of the same size, both written by ImageMagick as the same kind of
# PPM (scripts/gallery_pictures.sh regenerates them).
#   pictures_current.sh ROOT TOOLS   (TOOLS: the folder of the <gallery>_pages tools)
# Without ImageMagick it skips, except in CI, where it fails.
set -u
root=$1 tools=$2
if ! command -v convert >/dev/null 2>&1; then
    echo "convert (Debian's imagemagick) is missing"
    [ "${CI:-}" = true ] && exit 1
    echo "skipped; ./test.sh installs it"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# The galleries are the programs of kind gallery in the catalogue.
. "$root/scripts/catalogue.sh"
for gallery in $(catalogue_names gallery); do
    "$tools/${gallery}_pages" "$gallery" "$work" >/dev/null || exit 1
    page=1
    while [ -f "$work/$gallery-page$page.ppm" ]; do
        png=$root/docs/$gallery-page$page.png
        if [ ! -f "$png" ]; then
            echo "docs/$gallery-page$page.png is missing"
            status=1
        elif ! cmp -s <(convert "$work/$gallery-page$page.ppm" -depth 8 ppm:- 2>/dev/null) \
            <(convert "$png" -depth 8 ppm:- 2>/dev/null); then
            echo "docs/$gallery-page$page.png differs from page $page of $gallery"
            status=1
        else
            echo "docs/$gallery-page$page.png is page $page of $gallery"
        fi
        page=$((page + 1))
    done
    if [ -f "$root/docs/$gallery-page$page.png" ]; then
        echo "docs/$gallery-page$page.png: $gallery has no page $page"
        status=1
    fi
done
[ $status -eq 0 ] || echo "scripts/gallery_pictures.sh regenerates them"
exit $status
