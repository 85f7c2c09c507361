#!/usr/bin/env bash
# scripts/man_page.sh on descriptors written by hand (fixtures/), each
# answered by a stand-in for the program:
# - a console program's, a gallery's and one whose texts are full of troff's
#   requests and escapes, and the bounds of what it accepts: each gives a
#   page that check_page (pages.sh) finds whole and clean;
# - each kind of malformed descriptor, and a program that fails: refused,
#   with one line on standard error, an exit status that is not 0, and no
#   page, not even a partial one, left behind.
#   man_page_test.sh SOURCE-DIR
set -u
root=$1
generator=$root/scripts/man_page.sh
fixtures=$root/tests/install/fixtures
. "$root/tests/install/pages.sh"
for tool in groff lexgrog man; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing $tool (Debian's man-db); scripts/setup.sh test installs it"
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/out"
status=0
fail() {
    echo "$*"
    status=1
}

# $work/bin/NAME, which prints DESCRIPTOR and exits with CODE when asked
# --parameters alone, and exits with 9 on anything else.
stand_in() {
    local name=$1 descriptor=$2 code=${3:-0}
    printf '#!/bin/sh\n[ $# -eq 1 ] && [ "$1" = --parameters ] || exit 9\ncat "%s"\nexit %s\n' \
        "$descriptor" "$code" >"$work/bin/$name"
    chmod +x "$work/bin/$name"
}

# NAME's page from DESCRIPTOR into $work/out/NAME.1, the generator's standard
# error in $work/err; its exit status.
generate() {
    local name=$1 descriptor=$2 code=${3:-0}
    rm -f "$work/out/"*
    stand_in "$name" "$descriptor" "$code"
    timeout 20 sh "$generator" "$work/bin/$name" "$description" 1.0.0 "$date" "$work/out/$name.1" $others 2>"$work/err"
}
description='A one-line description – its dash, 4 × 4, 2 · 3 and … kept'
date=2027-01-03
others='sqrt_search sqrt_halving_small'

# Accepted: the fixtures, and the sqrt_tonelli fixture at the bounds of what
# a parameter record may be.
sed -e 's/^parameter\ta\t9961\t1\t/parameter\ta\t1\t1\t/' -e 's/^parameter\tp\t36097\t3\t46341\t/parameter\tp\t46341\t3\t46341\t/' \
    -e 's/^conditions\t.*/conditions\tnone beyond the ranges/' "$fixtures/sqrt_tonelli.tsv" >"$work/bounds.tsv"
while read -r name descriptor; do
    if ! generate "$name" "$descriptor"; then
        fail "$descriptor: the generator failed: $(cat "$work/err")"
        continue
    fi
    [ -s "$work/err" ] && fail "$descriptor: the generator wrote on standard error: $(cat "$work/err")"
    leftovers=$(cd "$work/out" && ls | grep -vx "$name.1")
    [ -n "$leftovers" ] && fail "$descriptor: left $leftovers beside the page"
    if check_page "$work/out/$name.1" "$descriptor" "$description" "$date" "$others"; then
        echo "$descriptor: a clean page"
    else
        status=1
    fi
done <<CASES
sqrt_tonelli $fixtures/sqrt_tonelli.tsv
lattice_paths $fixtures/lattice_paths.tsv
troff_escapes $fixtures/troff_escapes.tsv
sqrt_tonelli $work/bounds.tsv
CASES

# A character outside the Basic Multilingual Plane: four bytes of UTF-8, one
# code point, written as its escape.
LC_ALL=C sed 's/sought$/sough\xf0\x9d\x94\xbd/' "$fixtures/sqrt_tonelli.tsv" >"$work/plane1.tsv"
if generate sqrt_tonelli "$work/plane1.tsv" && grep -qxF 'the number whose square root is sough\[u1D53D]' "$work/out/sqrt_tonelli.1"; then
    echo "a four-byte character: written as \\[u1D53D]"
else
    fail "a four-byte character: not written as \\[u1D53D]: $(cat "$work/err")"
fi
# The date and the other pages, each refused when it is not one; a sign the
# NAME line cannot spell in ASCII.
for refused in "date=2027-1-3" "date=''" "others='sqrt_search sqrt_tonelli'" "others='sqrt_search ../x'" \
               "description='A root ≡ 1'"; do
    (
        eval "$refused"
        generate sqrt_tonelli "$fixtures/sqrt_tonelli.tsv"
        code=$?
        if [ $code -ne 0 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ -z "$(ls "$work/out")" ]; then
            echo "$refused: refused, $(cat "$work/err")"
        else
            echo "FAIL $refused: exit status $code, '$(cat "$work/err")', $(ls "$work/out")"
            exit 1
        fi
    ) || status=1
done

# Refused: FIXTURE, the sed script that breaks it (GNU sed, bytes as \xHH),
# and what the case is.
while IFS='|' read -r fixture script what; do
    LC_ALL=C sed -e "$script" "$fixtures/$fixture.tsv" >"$work/broken.tsv"
    cmp -s "$work/broken.tsv" "$fixtures/$fixture.tsv" && fail "$what: the sed script changes nothing"
    generate "$fixture" "$work/broken.tsv"
    code=$?
    refused=$(cat "$work/err")
    if [ $code -eq 0 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || [[ $refused != "man_page.sh: $fixture --parameters"* ]]; then
        fail "$what: exit status $code and '$refused', expected a failure and one line 'man_page.sh: $fixture --parameters…'"
    elif [ -n "$(ls "$work/out")" ]; then
        fail "$what: left $(ls "$work/out") behind"
    else
        echo "$what: refused, $refused"
    fi
done <<'CASES'
sqrt_tonelli|s/^program\tsqrt_tonelli$/program\tsqrt_search/|a program record naming another program
sqrt_tonelli|/^program\t/d|no program record
sqrt_tonelli|s/^kind\tconsole$/kind\twindow/|a kind neither console nor gallery
sqrt_tonelli|/^kind\t/d|no kind record
sqrt_tonelli|/^usage\t/d|no usage record
sqrt_tonelli|/^usage\t/p|two usage records
sqrt_tonelli|s/^usage\tsqrt_tonelli /usage\tsqrt_tonell /|a usage of another name
sqrt_tonelli|s/^\(parameter\ta\t9961\t1\t46340\)\t.*/\1/|a parameter record of four fields
sqrt_tonelli|s/\tthe number whose square root is sought$//|a parameter record without its English meaning
sqrt_tonelli|s/^parameter\ta\t9961\t1\t46340\t/parameter\ta\t9961\t1\t46340\textra\t/|a parameter record of seven fields
sqrt_tonelli|s/^parameter\ta\t9961\t1\t/parameter\ta\t0\t1\t/|a default just below the range
sqrt_tonelli|s/^parameter\tp\t36097\t3\t46341\t/parameter\tp\t46342\t3\t46341\t/|a default just above the range
sqrt_tonelli|s/\t46341\t/\t4.6e4\t/|a bound that is not an integer
sqrt_tonelli|s/^parameter\tp\t/parameter\ta\t/|a parameter given twice
sqrt_tonelli|s/^parameter\tp\t/parameter\tp q\t/|a parameter name that is not a word
sqrt_tonelli|s/\tle module, un nombre premier impair\t/\t\t/|a parameter without its French meaning
sqrt_tonelli|s/\tthe modulus, an odd prime$/\t/|a parameter whose English meaning is empty
sqrt_tonelli|/^conditions\t/d|parameters and no conditions record
sqrt_tonelli|$s/$/\nwindow\t800\t600/|a console program with a window record
lattice_paths|/^window\t/d|a gallery without its window record
lattice_paths|s/^window\t800\t600$/window\t800/|a window record without its height
sqrt_tonelli|s/^option\t--explain\t.*/option\t--explain/|an option record without its meaning
sqrt_tonelli|s/^option\t--explain\t/option\t--explain\tit\t/|an option record of three fields
sqrt_tonelli|s/^option\t--explain\t.*/option\t--explain\t/|an option record whose meaning is empty
sqrt_tonelli|s/^option\t--explain\t/option\texplain\t/|an option that is not a --word
sqrt_tonelli|s/^option\t--explain\t/option\t--help\t/|an option record for --help
sqrt_tonelli|/^option\t/p|an option given twice
sqrt_tonelli|/^about\t/d|no about record
sqrt_tonelli|s/^about\t.*/about\t/|an empty about text
sqrt_tonelli|s/carree\t/carr\xc3\t/|a lead byte that ends the text
sqrt_tonelli|s/carree\t/carr\xa9e\t/|a continuation byte with no lead byte
sqrt_tonelli|s/carree\t/carr\xc3e\t/|a lead byte without its continuation
sqrt_tonelli|s/carree\t/carr\xc1\xa9e\t/|an overlong two-byte sequence
sqrt_tonelli|s/carree\t/carr\xe0\x82\xa9e\t/|an overlong three-byte sequence
sqrt_tonelli|s/carree\t/carr\xed\xa0\x80e\t/|a surrogate
sqrt_tonelli|s/carree\t/carr\xf4\x90\x80\x80e\t/|a code point past U+10FFFF
sqrt_tonelli|s/carree\t/carr\x01e\t/|a control character
sqrt_tonelli|s/\r//;$s/$/\r/|a carriage return
CASES

# A program whose --parameters fails, even after printing a good descriptor.
for code in 1 2; do
    if generate sqrt_tonelli "$fixtures/sqrt_tonelli.tsv" "$code"; then
        fail "a program that exits with $code: a page was written"
    elif [ -n "$(ls "$work/out")" ]; then
        fail "a program that exits with $code: left $(ls "$work/out") behind"
    else
        echo "a program that exits with $code: refused, $(cat "$work/err")"
    fi
done
exit $status
