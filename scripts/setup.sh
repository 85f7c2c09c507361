#!/usr/bin/env bash
# Installs the Debian packages the suite needs, only those that are missing.
#   scripts/setup.sh run    what building and running the programs needs
#   scripts/setup.sh test   that, and what the tests need
set -euo pipefail

run_packages=(cmake g++ make pkg-config libgtest-dev libsdl1.2-compat-dev)
# Xvfb, xdotool, xwd and ImageMagick for the real-window gallery tests,
# PARI/GP for the cross-checks, valgrind for the memory checks, Python for
# the generator of the census transcript, clang and its sanitizer runtime for
# the sanitizer build.
test_packages=(xvfb xdotool x11-apps imagemagick pari-gp valgrind python3 clang libclang-rt-14-dev)

case ${1:-run} in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh run|test" >&2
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
