#!/usr/bin/env bash
# Builds the web edition: every program compiled to WebAssembly by Debian's
# Emscripten (the `web` preset), then the static site in build/site/:
# index.html and one self-contained page per program.
#   scripts/build_site.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh web
# Debian's python3, whichever python3 comes first on PATH.
build() {
    cmake --preset web && cmake --build --preset web &&
        rm -rf build/site && /usr/bin/python3 web/make_site.py build/web build/site
}
. scripts/jobs.sh
. scripts/step.sh
step "Building the web edition" build/web-build.log "The web build" build
echo "The site: $PWD/build/site/index.html (open it in a browser)"
echo "or serve it: python3 -m http.server -d build/site"
