#!/usr/bin/env bash
# Installs axe-core, the accessibility engine that the browser test runs over
# every page, from the npm registry at one pinned version, into build/axe/
# (once: an installed copy of that version is kept). Prints the path of its
# axe.min.js, which the test injects into each page.
#   scripts/axe.sh
set -euo pipefail
cd "$(dirname "$0")/.."

version=4.10.3
prefix=build/axe
script=$prefix/node_modules/axe-core/axe.min.js
installed() {
    [ -f "$script" ] && [ "$(node -p "require('./$prefix/node_modules/axe-core/package.json').version" 2>/dev/null)" = "$version" ]
}
if ! installed; then
    command -v npm >/dev/null 2>&1 || { echo "axe.sh: npm is missing (Debian package npm)" >&2; exit 1; }
    mkdir -p "$prefix"
    npm install --prefix "$prefix" --no-save --no-audit --no-fund --no-package-lock --ignore-scripts \
        "axe-core@$version" >build/axe-install.log 2>&1 ||
        { echo "axe.sh: npm install axe-core@$version failed; see build/axe-install.log" >&2; exit 1; }
    installed || { echo "axe.sh: $script is not axe-core $version after the installation" >&2; exit 1; }
fi
echo "$PWD/$script"
