#!/usr/bin/env bash
# Sets up, then builds and runs every test: the optimised build, then the
# AddressSanitizer and UndefinedBehaviorSanitizer build, then the web edition
# in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh test
. scripts/jobs.sh
cmake --workflow --preset release
cmake --workflow --preset sanitize
scripts/build_site.sh
timeout -k 10 600 /usr/bin/python3 tests/web/browser_test.py build/site
