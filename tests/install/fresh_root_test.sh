#!/usr/bin/env bash
# The README's Installing section on a fresh Debian 12, as a new user meets it:
# a minimal root (debootstrap --variant=minbase bookworm, from this machine's
# Debian mirror) given nothing but a clean clone of the repository's last
# commit, in which each command of the section's code blocks runs as written
# (as root, so without its "sudo "). Then, in a second fresh root, the two
# packages it wrote are installed with apt-get alone: what apt adds for
# each is listed (for the console programs, nothing beyond the C and C++
# runtime and GMP), a console program runs from /usr/bin, each gallery
# answers --version, and both are removed again.
# It needs root, debootstrap and the network, and minutes: ./test.sh does not
# run it.
#   tests/install/fresh_root_test.sh [WORK-DIR]   (default: a new directory in /var/tmp)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh_root_test.sh: run it as root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh_root_test.sh: apt-get install debootstrap" >&2; exit 1; }
work=${1:-$(mktemp -d /var/tmp/fresh-root.XXXXXX)}
mkdir -p "$work"
# The machine's Debian mirror: the first URI of its bookworm sources, in
# either format (deb822 "URIs:" or a one-line "deb" entry).
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
mirror=$(echo "$mirror" |
         awk '$1 == "URIs:" && !found { print $2; found = 1 } $1 == "deb" && !found { for (i = 2; i <= NF; i++)
              if ($i ~ /^[a-z]+:\/\//) { print $i; found = 1; break } }')
[ -n "$mirror" ] || { echo "fresh_root_test.sh: no Debian mirror in /etc/apt/sources.list*" >&2; exit 1; }

mounted=()
cleanup() {
    local point
    for point in "${mounted[@]}"; do umount "$point" 2>/dev/null || true; done
}
trap cleanup EXIT
started=$SECONDS
echo "debootstrap --variant=minbase bookworm from $mirror into $work"
debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; exit 1; }
# The machine's apt sources (the security archive too) and its name server.
rm -f "$work/base/etc/apt/sources.list"
cp -a /etc/apt/sources.list* "$work/base/etc/apt/" 2>/dev/null || true
cp /etc/resolv.conf "$work/base/etc/resolv.conf"
# apt's question "Do you want to continue?" answered yes, as the user would.
echo 'APT::Get::Assume-Yes "true";' >"$work/base/etc/apt/apt.conf.d/90yes"
echo "a minimal root in $((SECONDS - started)) s, $(du -sm "$work/base" | cut -f1) MB"

fresh() {
    rm -rf "$work/$1"
    cp -a "$work/base" "$work/$1"
    mount -t proc proc "$work/$1/proc"
    mounted+=("$work/$1/proc")
}
in_root() {
    local root=$1
    shift
    chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL=4 \
        bash -c "$*"
}

# The README's commands, in the build root, from a clean clone of HEAD.
fresh build-root
git clone -q --no-local "$source_dir" "$work/build-root/root/residues-and-walks"
clone=/root/residues-and-walks
awk '/^## / { inside = ($0 == "## Installing") } inside && /^```/ { block = !block; next }
     inside && block' "$source_dir/README.md" | sed 's/ *# .*//; /^$/d; s/^sudo //' >"$work/commands"
[ -s "$work/commands" ] || { echo "no command in the README's Installing section" >&2; exit 1; }
while IFS= read -r command; do
    started=$SECONDS
    if in_root "$work/build-root" "cd $clone && $command" </dev/null >"$work/command.log" 2>&1; then
        echo "ok   $command ($((SECONDS - started)) s)"
    else
        echo "FAIL $command:"
        tail -n 30 "$work/command.log"
        exit 1
    fi
done <"$work/commands"
in_root "$work/build-root" "/root/.local/bin/sqrt_tonelli 10 13 </dev/null" >"$work/local.out"
echo "~/.local/bin/sqrt_tonelli 10 13: $(tail -n 1 "$work/local.out")"

# The packages alone, in a second fresh root.
fresh install-root
cp "$work/build-root/$clone"/build/package/*.deb "$work/install-root/root/"
status=0
for package in residues-and-walks residues-and-walks-galleries; do
    deb=$(cd "$work/install-root/root" && ls "${package}"_*.deb)
    in_root "$work/install-root" "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /root/$deb" \
        >"$work/apt-$package.log" 2>&1 || { tail -n 20 "$work/apt-$package.log"; exit 1; }
    added=$(sed -n 's/^Unpacking \([^ :]*\).*/\1/p' "$work/apt-$package.log" | { grep -vx "$package" || true; } |
            paste -sd ' ')
    size=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\./\1/p' "$work/apt-$package.log")
    echo "apt-get install $deb: $(wc -w <<<"$added") more packages, $size: ${added:-none}"
    if [ $package = residues-and-walks ]; then
        for extra in $added; do
            case $extra in
            libc6 | libgcc-s1 | libstdc++6 | libgmp10) ;;
            *) echo "FAIL the console package pulls $extra"; status=1 ;;
            esac
        done
    fi
done
in_root "$work/install-root" "cd / && sqrt_tonelli 10 13 </dev/null" >"$work/installed.out"
cmp -s "$work/installed.out" "$work/local.out" || { echo "FAIL /usr/bin/sqrt_tonelli 10 13 differs"; status=1; }
echo "/usr/bin/sqrt_tonelli 10 13: $(tail -n 1 "$work/installed.out")"
for gallery in lattice_paths self_avoiding_walks; do
    echo "/usr/bin/$gallery --version: $(in_root "$work/install-root" "$gallery --version")"
done
sdl=$(in_root "$work/install-root" "dpkg-query -W -f='\${Package} \${Version}\n' libsdl1.2debian libsdl1.2-compat-shim 2>/dev/null" || true)
echo "SDL 1.2 chosen by apt: ${sdl:-none}"
in_root "$work/install-root" "DEBIAN_FRONTEND=noninteractive apt-get remove -y residues-and-walks residues-and-walks-galleries" \
    >"$work/remove.log" 2>&1 || { tail -n 20 "$work/remove.log"; exit 1; }
left=$(in_root "$work/install-root" "ls /usr/bin/sqrt_tonelli /usr/bin/lattice_paths 2>/dev/null" || true)
[ -z "$left" ] || { echo "FAIL left after apt-get remove: $left"; status=1; }
echo "apt-get remove: both removed"
[ $status -eq 0 ] && echo "fresh_root_test.sh: passed"
exit $status
