#!/usr/bin/env bash
# Installs the Debian packages the suite needs, only those that are missing.
#   scripts/setup.sh run    what building and running the programs needs
#   scripts/setup.sh test   that, and what the tests need
#   scripts/setup.sh bench  that, and what bench/run.sh measures with
#   scripts/setup.sh web    what building the web edition needs
set -euo pipefail

run_packages=(cmake g++ make pkg-config libgtest-dev libsdl1.2-compat-dev)
# Xvfb, xdotool, xwd and ImageMagick for the real-window gallery tests,
# PARI/GP for the cross-checks, valgrind for the memory checks, Python for
# the generator of the census transcript.
test_packages=(xvfb xdotool x11-apps imagemagick pari-gp valgrind python3)
# hyperfine for the median wall times, GNU time for the peak memory.
bench_packages=(hyperfine time)
# Emscripten and Python for the web edition; Chromium, its driver and
# Selenium for the browser test.
web_packages=(cmake make emscripten python3)
browser_packages=(chromium chromium-driver python3-selenium)

case ${1:-run} in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}") ;;
bench) wanted=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}" "${bench_packages[@]}") ;;
web) wanted=("${web_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh run|test|bench|web" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this command again:" >&2
    echo "  $install" >&2
    exit 1
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
