#!/usr/bin/env bash
# Installs the Debian packages the suite needs, only those that are missing.
#   scripts/setup.sh run    what building and running the programs needs
#   scripts/setup.sh package  that, and what installing and packaging them needs
#   scripts/setup.sh test   that, and what the tests need
#   scripts/setup.sh bench  that, and what bench/run.sh measures with
#   scripts/setup.sh web    what building the web edition needs
# apt-get runs as root, or through sudo when sudo may be used without asking
# for a password (sudo -n true); otherwise the exact command to run as root is
# printed and the script fails. apt-get's output goes to build/setup.log; the
# terminal gets one line, and on a failure the end of the log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# GMP and GMP-ECM for the big-number library.
run_packages=(cmake g++ make pkg-config libsdl1.2-compat-dev libgmp-dev libecm-dev)
# Git for the date of the last commit (the pages' and the packages' files),
# dpkg-buildflags (dpkg-dev) for Debian's hardening, dpkg-shlibdeps (the
# same) and file for cpack.
package_packages=(git dpkg-dev file)
# Emscripten and Python for the web edition; GMP and GMP-ECM, whose Debian
# sources scripts/gmp_web.sh builds for it with dpkg-source and the autotools.
web_packages=(cmake make emscripten python3 libgmp-dev libecm-dev autoconf automake libtool dpkg-dev)
# GoogleTest for the unit tests, Xvfb, xdotool, xwd, xlogo, ImageMagick and
# pgrep for the real-window gallery tests, PARI/GP for the cross-checks,
# valgrind for the memory checks, Python for the generator of the census
# transcript and the terminal tests of the pause, clang and its sanitizer
# runtime for the sanitizer build; the web edition, and
# Chromium, its driver and Selenium for its browser test; man, groff and
# lexgrog for the man pages, lintian for the Debian packages.
test_packages=(libgtest-dev xvfb xdotool x11-apps imagemagick procps pari-gp valgrind python3 clang libclang-rt-14-dev emscripten chromium chromium-driver python3-selenium man-db lintian)
# hyperfine for the median wall times, GNU time for the peak memory, FLINT
# for sqrt_mod's root against its fmpz_sqrtmod.
bench_packages=(hyperfine time libflint-dev)

case ${1:-run} in
run) wanted=("${run_packages[@]}") ;;
package) wanted=("${run_packages[@]}" "${package_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
bench) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
web) wanted=("${web_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh run|package|test|bench|web" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
# The browser test's accessibility engine comes from the npm registry
# (scripts/axe.sh): Debian's npm, unless an npm is already on the PATH.
case ${1:-run} in
test | bench) command -v npm >/dev/null 2>&1 || missing+=(npm) ;;
esac
[ ${#missing[@]} -eq 0 ] && exit 0

install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this command again:" >&2
    echo "  $install" >&2
    exit 1
fi

# apt-get waits for a lock held by another package manager instead of failing.
apt() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
install_missing() {
    apt update && apt install -y --no-install-recommends "${missing[@]}"
}
. "$root/scripts/step.sh"
step "Installing the Debian packages ${missing[*]}" "$root/build/setup.log" "The installation" install_missing
