#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for dpkg-query, apt-get, sudo and id,
# on a PATH that holds nothing else but the few tools it uses, case by case:
# who may install (root, a user whose sudo may be used without a password, a
# user whose sudo refuses, a user without sudo), what is missing, and whether
# apt-get succeeds. It installs only with apt-get as root or through a usable
# sudo; otherwise it prints the exact command to run as root and fails. The
# terminal gets one line, apt-get's output goes to build/setup.log, and a
# failure shows the log's last lines and its path.
#   setup_sh.sh ROOT
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$root/scripts/setup.sh" "$root/scripts/step.sh" "$work/tree/scripts/"
timeout=$(command -v timeout)
for tool in bash env grep mkdir dirname tail cat seq; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
# Stand-ins: each call is recorded in $work/calls.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
package=${!#}
grep -qx -- "$package" "$STUB_INSTALLED" && printf 'install ok installed' || exit 1
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
echo "$STUB_UID"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$STUB_CALLS"
for i in $(seq 30); do echo "apt-get output line $i"; done
echo "apt-get's last line"
exit "$STUB_APT_STATUS"
STUB
# An npm on the PATH: the browser test's engine needs no Debian npm then.
cat >"$work/bin/npm" <<'STUB'
#!/bin/bash
echo "npm $*" >>"$STUB_CALLS"
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/bash
echo "sudo $*" >>"$STUB_CALLS"
if [ "$*" = "-n true" ]; then
    [ "$STUB_SUDO" = allows ] && exit 0
    echo "sudo: a password is required" >&2
    exit 1
fi
[ "$STUB_SUDO" = allows ] || { echo "sudo: a password is required" >&2; exit 1; }
exec "$@"
STUB
chmod +x "$work/bin/"*

# The lists, as the script states them; the test mode's is what packaging
# needs and what the tests need.
eval "$(grep -E '^(run|package|test)_packages=\(' "$root/scripts/setup.sh")"
[ ${#run_packages[@]} -gt 0 ] && [ ${#package_packages[@]} -gt 0 ] && [ ${#test_packages[@]} -gt 0 ] ||
    { echo "no package lists in scripts/setup.sh"; exit 1; }
run_list=${run_packages[*]}
test_list="${package_packages[*]} ${test_packages[*]}"
status=0
# The programs build without the tests: GoogleTest is a test package.
if [[ " $run_list " == *" libgtest-dev "* || " $test_list " != *" libgtest-dev "* ]]; then
    echo "libgtest-dev belongs to the test packages, not to the run packages"
    status=1
fi
install_command() {
    echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*"
}

# case | mode | uid | sudo (allows, refuses, none) | installed (all, none, gtest) | apt-get's status | expected status
while IFS='|' read -r case mode uid sudo installed apt expected; do
    rm -rf "$work/tree/build" "$work/calls" "$work/out" "$work/err"
    touch "$work/calls"
    case $installed in
    all) echo "$run_list $test_list" | tr ' ' '\n' >"$work/installed" ;;
    none) : >"$work/installed" ;;
    runtime) echo "$run_list" | tr ' ' '\n' >"$work/installed" ;;
    esac
    if [ "$sudo" = none ]; then rm -f "$work/bin/sudo.off"; mv "$work/bin/sudo" "$work/bin/sudo.off"; fi
    PATH=$work/bin STUB_INSTALLED=$work/installed STUB_UID=$uid STUB_SUDO=$sudo STUB_APT_STATUS=$apt \
        STUB_CALLS=$work/calls "$timeout" 20 "$work/bin/bash" "$work/tree/scripts/setup.sh" $mode \
        >"$work/out" 2>"$work/err"
    code=$?
    [ "$sudo" = none ] && mv "$work/bin/sudo.off" "$work/bin/sudo"

    problems=()
    [ $code -eq "$expected" ] || problems+=("exit status $code, expected $expected")
    [ ! -s "$work/out" ] || problems+=("wrote on standard output: $(cat "$work/out")")
    case $installed in
    none) wanted=$run_list; [ "$mode" = test ] && wanted="$run_list $test_list" ;;
    runtime) wanted=$test_list ;;
    *) wanted='' ;;
    esac
    apt_calls=$(grep -c '^apt-get' "$work/calls")
    if [ -z "$wanted" ]; then
        [ ! -s "$work/calls" ] || problems+=("called $(tr '\n' ';' <"$work/calls") with nothing missing")
        [ ! -s "$work/err" ] || problems+=("wrote '$(cat "$work/err")' with nothing missing")
    elif [ "$uid" != 0 ] && [ "$sudo" != allows ]; then
        [ "$apt_calls" -eq 0 ] || problems+=("ran apt-get without the right to")
        grep -q '^sudo' "$work/calls" && [ "$(grep '^sudo' "$work/calls")" != "sudo -n true" ] &&
            problems+=("used sudo beyond 'sudo -n true': $(tr '\n' ';' <"$work/calls")")
        grep -qxF -- "$(install_command "$wanted")" "$work/err" || problems+=("did not print the command for root")
    else
        expected_calls="apt-get -o DPkg::Lock::Timeout=600 update
apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $wanted"
        [ "$apt" -ne 0 ] && expected_calls=${expected_calls%%$'\n'*}
        [ "$(grep '^apt-get' "$work/calls")" = "$expected_calls" ] ||
            problems+=("apt-get calls: $(tr '\n' ';' <"$work/calls")")
        if [ "$uid" = 0 ]; then
            ! grep -q '^sudo' "$work/calls" || problems+=("used sudo as root")
        else
            [ "$(head -n 1 "$work/calls")" = "sudo -n true" ] || problems+=("did not check sudo with 'sudo -n true' first")
        fi
        grep -q "apt-get's last line" "$work/tree/build/setup.log" 2>/dev/null || problems+=("apt-get's output is not in build/setup.log")
        grep -q "apt-get output line 1\$" "$work/err" && problems+=("apt-get's output reached the terminal")
        if [ "$apt" -eq 0 ]; then
            [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^Installing the Debian packages $wanted .* done in [0-9]* s\$" "$work/err" ||
                problems+=("expected one line naming the packages and the time taken, found: $(cat "$work/err")")
        else
            grep -q "apt-get's last line" "$work/err" || problems+=("the log's last lines are not shown")
            grep -qF "$work/tree/build/setup.log" "$work/err" || problems+=("the log's path is not shown")
        fi
    fi
    if [ ${#problems[@]} -eq 0 ]; then
        echo "$case: ok"
    else
        status=1
        echo "$case:"
        printf '  %s\n' "${problems[@]}"
        sed 's/^/  | /' "$work/err"
    fi
done <<'CASES'
root, run packages missing|run|0|none|none|0|0
user with a usable sudo|run|1000|allows|none|0|0
user whose sudo asks for a password|run|1000|refuses|none|0|1
user without sudo|run|1000|none|none|0|1
root, the test packages missing|test|0|none|runtime|0|0
root, nothing missing|test|0|none|all|0|0
user whose sudo refuses, nothing missing|run|1000|refuses|all|0|0
root, apt-get fails|run|0|none|none|100|1
user with a usable sudo, apt-get fails|test|1000|allows|none|100|1
CASES

# Without an npm on the PATH, the test packages bring Debian's; the run
# packages need none.
mv "$work/bin/npm" "$work/bin/npm.off"
for mode in test run; do
    : >"$work/calls"
    echo "$run_list $test_list" | tr ' ' '\n' >"$work/installed"
    PATH=$work/bin STUB_INSTALLED=$work/installed STUB_UID=0 STUB_SUDO=none STUB_APT_STATUS=0 \
        STUB_CALLS=$work/calls "$timeout" 20 "$work/bin/bash" "$work/tree/scripts/setup.sh" $mode >/dev/null 2>&1
    installs=$(grep ' install ' "$work/calls" | sed 's/.*--no-install-recommends //')
    wanted=npm
    [ "$mode" = run ] && wanted=''
    if [ "$installs" = "$wanted" ]; then
        echo "$mode, no npm on the PATH: ok (${wanted:-nothing} installed)"
    else
        echo "$mode, no npm on the PATH: installed '$installs', expected '$wanted'"
        status=1
    fi
done
mv "$work/bin/npm.off" "$work/bin/npm"

PATH=$work/bin STUB_CALLS=$work/calls "$work/bin/bash" "$work/tree/scripts/setup.sh" everything >/dev/null 2>&1
code=$?
if [ $code -eq 2 ]; then echo "an unknown mode: ok"; else echo "an unknown mode: exit status $code, expected 2"; status=1; fi
exit $status
