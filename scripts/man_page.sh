#!/bin/sh
# Writes a program's man page, in man(7) troff, from what the program says of
# itself: its descriptor (PROGRAM --parameters: name, kind, usage, parameters
# with their ranges and defaults, conditions, window, about text, options)
# and the one-line DESCRIPTION of the catalogue, dated DATE (YYYY-MM-DD),
# its SEE ALSO naming the suite's OTHER pages.
#   man_page.sh PROGRAM DESCRIPTION VERSION DATE OUTPUT [OTHER...]
# The descriptor is data: every text of it is escaped for troff (backslashes,
# hyphens, a leading '.' or '\''). The page is ASCII: every other character
# is written as troff's escape of its code point, \[uXXXX], so that groff
# reads it in any locale with no preprocessor; the NAME line, which the
# whatis database reads without troff, spells its few signs in ASCII. A
# descriptor that is not what the program should print (a malformed record,
# a text that is not UTF-8) fails the build, with no page written.
set -eu
if [ $# -lt 5 ]; then
    echo "usage: man_page.sh PROGRAM DESCRIPTION VERSION DATE OUTPUT [OTHER...]" >&2
    exit 2
fi
program=$1 description=$2 version=$3 date=$4 output=$5
shift 5
others="$*"
name=${program##*/}
partial=$output.partial
descriptor=$output.parameters
trap 'rm -f "$partial" "$descriptor"' EXIT
trap 'exit 1' HUP INT TERM

if ! "$program" --parameters </dev/null >"$descriptor"; then
    echo "man_page.sh: $program --parameters failed" >&2
    exit 1
fi

# Byte by byte (LC_ALL=C: awk's strings are bytes, whichever awk it is).
LC_ALL=C awk -F '\t' -v name="$name" -v description="$description" -v version="$version" -v date="$date" \
    -v others="$others" '
function fail(message) {
    where = reading ? sprintf(", line %d", NR) : ""
    printf "man_page.sh: %s --parameters%s: %s\n", name, where, message >"/dev/stderr"
    failed = 1
    exit 1
}
function integer(text) { return text ~ /^-?[0-9]+$/ }

# Text for a troff text line: backslash as \e, hyphen as \-, a character
# outside ASCII as \[uXXXX] once its UTF-8 is checked; a control character or
# a malformed sequence is refused.
function troff(text,    out, i, n, c, b, length_, code, k) {
    out = ""
    n = length(text)
    for (i = 1; i <= n; i++) {
        c = substr(text, i, 1)
        b = byte[c]
        if (c == "\\") out = out "\\e"
        else if (c == "-") out = out "\\-"
        else if (b >= 32 && b < 127) out = out c
        else if (b < 128) fail("a control character in a text")
        else {
            if (b >= 240 && b < 245) { length_ = 4; code = b - 240 }
            else if (b >= 224) { length_ = 3; code = b - 224 }
            else if (b >= 194 && b < 224) { length_ = 2; code = b - 192 }
            else fail("a text that is not UTF-8")
            if (i + length_ - 1 > n) fail("a text that is not UTF-8")
            for (k = 1; k < length_; k++) {
                b = byte[substr(text, i + k, 1)]
                if (b < 128 || b >= 192) fail("a text that is not UTF-8")
                code = code * 64 + b - 128
            }
            if (code < 128 || (length_ == 3 && code < 2048) || (length_ == 4 && code < 65536) ||
                code > 1114111 || (code >= 55296 && code < 57344))
                fail("a text that is not UTF-8")
            out = out sprintf("\\[u%04X]", code)
            i += length_ - 1
        }
    }
    return out
}
# The same as a whole text line: a leading . or \047 would make it a request.
function line(text,    out) {
    out = troff(text)
    if (out ~ /^[.\047]/) out = "\\&" out
    return out
}
# Every text of a record, checked where it is read.
function texts(first,    i) {
    for (i = first; i <= NF; i++) troff($i)
}
# The NAME line in ASCII, for the whatis database: the signs the
# descriptions use, each as it is typed; any other character is refused.
function ascii(text,    out) {
    out = text
    gsub(/\342\200\246/, "...", out)
    gsub(/\303\227/, "x", out)
    gsub(/\302\267/, "*", out)
    gsub(/\342\200\223|\342\210\222/, "-", out)
    if (out ~ /[\200-\377]/) fail("the description has a character that the NAME line cannot spell in ASCII")
    return troff(out)
}
function once(record) {
    if (record in seen) fail("a second " record " record")
    seen[record] = 1
}
function example(command, meaning) {
    print ".TP"
    print "\\fB" troff(command) "\\fR"
    print meaning
}

BEGIN {
    for (i = 1; i < 256; i++) byte[sprintf("%c", i)] = i
    if (name !~ /^[a-z][a-z0-9_]*$/) fail("the program name " name " is not a plain word")
    if (date !~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/) fail("the date " date " is not YYYY-MM-DD")
    seen_also = split(others, also, " ")
    for (i = 1; i <= seen_also; i++)
        if (also[i] !~ /^[a-z][a-z0-9_]*$/ || also[i] == name) fail("the other page " also[i] " is not another program")
    parameters = 0
    options = 0
    reading = 1
}
$1 == "program" {
    once($1)
    if (NF != 2 || $2 != name) fail("the program record does not name " name)
    next
}
$1 == "kind" {
    once($1)
    if (NF != 2 || ($2 != "console" && $2 != "gallery")) fail("the kind is neither console nor gallery")
    kind = $2
    next
}
$1 == "usage" {
    once($1)
    if (NF != 2 || ($2 != name && index($2, name " ") != 1)) fail("the usage does not begin with " name)
    texts(2)
    usage = $2
    next
}
$1 == "parameter" {
    if (NF != 7) fail("a parameter record has " NF - 1 " fields, not 6")
    if ($2 !~ /^[a-z][a-z0-9_]*$/) fail("a parameter name is not a plain word")
    # An integer expression (a big number) has "expression" for its range.
    if ($4 == "expression" && $5 == "expression") {
        if ($3 == "") fail("parameter " $2 " has no default")
        expressions = 1
    } else {
        if (!integer($3) || !integer($4) || !integer($5)) fail("parameter " $2 ": a bound or default is not an integer")
        if (!($4 + 0 <= $3 + 0 && $3 + 0 <= $5 + 0)) fail("parameter " $2 ": its default lies outside its range")
    }
    if ($6 == "" || $7 == "") fail("parameter " $2 " has no meaning")
    texts(6)
    for (i = 1; i <= parameters; i++)
        if (parameter_name[i] == $2) fail("parameter " $2 " twice")
    parameters++
    parameter_name[parameters] = $2
    parameter_default[parameters] = $3
    parameter_least[parameters] = $4
    parameter_most[parameters] = $5
    parameter_meaning[parameters] = $7
    next
}
$1 == "conditions" {
    once($1)
    if (NF != 2 || $2 == "") fail("the conditions record has no text")
    texts(2)
    conditions = $2
    next
}
$1 == "window" {
    once($1)
    if (NF != 3 || !integer($2) || !integer($3)) fail("the window record is not a width and a height")
    width = $2
    height = $3
    next
}
$1 == "option" {
    if (NF != 3) fail("an option record has " NF - 1 " fields, not 2")
    if ($2 !~ /^--[a-z][a-z-]*$/) fail("an option that is not a --word")
    if ($2 == "--help" || $2 == "--parameters" || $2 == "--version") fail("the option " $2 ", which every program has")
    if ($3 == "") fail("the option " $2 " has no meaning")
    texts(3)
    for (i = 1; i <= options; i++)
        if (option_flag[i] == $2) fail("the option " $2 " twice")
    options++
    option_flag[options] = $2
    option_meaning[options] = $3
    next
}
$1 == "about" {
    once($1)
    if (NF != 2 || $2 == "") fail("the about record has no text")
    texts(2)
    about = $2
    next
}
# A record this page does not show yet is left out; the known ones are checked.
{ next }

END {
    if (failed) exit 1
    reading = 0
    if (!("program" in seen)) fail("no program record")
    if (!("kind" in seen)) fail("no kind record")
    if (!("usage" in seen)) fail("no usage record")
    if (!("about" in seen)) fail("no about record")
    if (kind == "gallery" && !("window" in seen)) fail("a gallery without its window record")
    if (kind == "console" && ("window" in seen)) fail("a console program with a window record")
    if (parameters > 0 && !("conditions" in seen)) fail("parameters without a conditions record")

    # Examples from the defaults: all in order, then all named in reverse order.
    positional = name
    named = name
    for (i = 1; i <= parameters; i++) {
        positional = positional " " parameter_default[i]
        named = named " " parameter_name[parameters + 1 - i] "=" parameter_default[parameters + 1 - i]
    }

    print ".\\\" The man page of " name ", written by scripts/man_page.sh from " name " \\-\\-parameters."
    print ".TH " toupper(name) " 1 " date " \"residues\\-and\\-walks " troff(version) "\" \"Residues and walks\""
    print ".SH NAME"
    print name " \\- " ascii(description)

    print ".SH SYNOPSIS"
    words = split(substr(usage, length(name) + 2), word, " ")
    synopsis = "\\fB" name "\\fR"
    for (w = 1; w <= words; w++) {
        token = word[w]
        lead = ""
        trail = ""
        if (token ~ /^\[/) { lead = "["; token = substr(token, 2) }
        if (token ~ /\]$/) { trail = "]"; token = substr(token, 1, length(token) - 1) }
        known = 0
        for (i = 1; i <= parameters; i++)
            if (token == parameter_name[i]) known = 1
        synopsis = synopsis " " lead (known ? "\\fI" troff(token) "\\fR" : troff(token)) trail
    }
    for (i = 1; i <= options; i++)
        switches = switches " [\\fB" troff(option_flag[i]) "\\fR]"
    print synopsis switches
    if (parameters > 0) {
        print ".br"
        synopsis = "\\fB" name "\\fR"
        for (i = 1; i <= parameters; i++)
            synopsis = synopsis " [\\fB" parameter_name[i] "=\\fR\\fIvalue\\fR]"
        print synopsis switches
    }
    print ".br"
    print "\\fB" name " \\-\\-help\\fR"
    print ".br"
    print "\\fB" name " \\-\\-parameters\\fR"
    print ".br"
    print "\\fB" name " \\-\\-version\\fR"

    print ".SH DESCRIPTION"
    print line(about)
    print ".PP"
    if (kind == "console") {
        print "It prints its working, in French, on standard output, checks its own answer and then"
        print "waits for a key (see"
        print ".BR KEYS )."
        print "It reads no file and writes none."
    } else {
        print "It opens a window of " width " \\(mu " height " pixels and draws its figures in it,"
        print "page after page, each page waiting for a key (see"
        print ".BR KEYS )."
        print "It needs a graphical session; it reads no file and writes none."
    }
    if (parameters > 0) {
        print ".PP"
        print "With no argument it computes its compiled\\-in instance, that of the defaults below."
        print "Arguments choose another: one value per parameter, in the order of the synopsis,"
        print "or some of them as \\fIname\\fB=\\fIvalue\\fR in any order, the others keeping their default."
        print "A value that is not " (expressions ? "an integer expression" : "a plain decimal integer") \
              ", lies outside its range or breaks a condition"
        print "of the method is refused before any computation, with one line on standard error"
        print "naming it, and exit status 2."
        print ".SH PARAMETERS"
        for (i = 1; i <= parameters; i++) {
            print ".TP"
            if (parameter_least[i] == "expression")
                print "\\fI" parameter_name[i] "\\fR, an integer expression, default " troff(parameter_default[i])
            else
                print "\\fI" parameter_name[i] "\\fR, from " troff(parameter_least[i]) " to " troff(parameter_most[i]) \
                      ", default " troff(parameter_default[i])
            print line(parameter_meaning[i])
        }
    }
    # Without parameters the conditions are about the program itself ("takes no argument").
    if ("conditions" in seen) {
        print ".SH CONDITIONS"
        if (parameters == 0)
            print "\\fB" name "\\fR " troff(conditions) "."
        else if (conditions == "none beyond the ranges")
            print "None beyond the ranges of the parameters."
        else {
            print "Besides the ranges of its parameters, an instance must satisfy:"
            print line(conditions) "."
        }
    }

    print ".SH OPTIONS"
    print "\\fB\\-\\-help\\fR, \\fB\\-\\-parameters\\fR and \\fB\\-\\-version\\fR are each taken alone: with any"
    print "other argument they are refused, with exit status 2."
    if (options > 0)
        print "The other options go with any instance, before or after its values."
    print "An option the program does not know is refused by its name, with exit status 2."
    print ".PP"
    print "\\fB\\-\\-\\fR ends the options: every argument after it is a value, even one that begins with \\fB\\-\\fR."
    print ".TP"
    print "\\fB\\-h\\fR, \\fB\\-\\-help\\fR"
    if (parameters > 0)
        print "Prints the usage, each parameter with its meaning, range and default, and the conditions, then exits."
    else
        print "Prints the usage, then exits."
    print ".TP"
    print "\\fB\\-\\-parameters\\fR"
    print "Prints the same for machines, one tab\\-separated record per line (program, kind,"
    print "usage, parameters, conditions, window, about, options), then exits; this page is written"
    print "from it."
    print ".TP"
    print "\\fB\\-\\-version\\fR"
    print "Prints the program\047s name, the suite\047s and its version, then exits."
    for (i = 1; i <= options; i++) {
        print ".TP"
        print "\\fB" troff(option_flag[i]) "\\fR"
        print "With it the program " troff(option_meaning[i]) "."
    }

    print ".SH KEYS"
    if (kind == "console") {
        print "Once its transcript is out the program waits for a key."
        print "On a terminal one key ends the pause at once, with no Enter needed, and the terminal"
        print "is left in the modes it had; from a file or a pipe one character, or the end of the"
        print "input, ends it."
        print "Ctrl\\-C ends the program at once, at any moment."
    } else {
        print "Any key pressed in the window, or its close button, turns the page; after the last"
        print "page the program ends."
        print "Ctrl\\-C in its terminal, like SIGTERM, ends it at once."
    }

    print ".SH EXIT STATUS"
    print ".TP"
    print ".B 0"
    if (kind == "console")
        print "The transcript was written whole (and after \\fB\\-\\-help\\fR, \\fB\\-\\-parameters\\fR or \\fB\\-\\-version\\fR)."
    else
        print "Every page was shown (and after \\fB\\-\\-help\\fR, \\fB\\-\\-parameters\\fR or \\fB\\-\\-version\\fR)."
    print ".TP"
    print ".B 1"
    if (kind == "console")
        print "Standard output could not be written, on a full disk for instance."
    else
        print "The window could not be opened: no display, or a video driver that cannot be used."
    print ".TP"
    print ".B 2"
    if (parameters > 0) {
        print "Refused arguments: the wrong number of them, an unknown or repeated name, a value that is"
        print "not " (expressions ? "an integer expression" : "a plain decimal integer") \
              ", lies outside its range or breaks a condition."
    } else
        print "Refused arguments: any argument but one of the options, alone."
    print ".PP"
    print "Ended by a signal, Ctrl\\-C or SIGTERM, it has no exit status of its own: a shell reports"
    print "128 plus the signal\047s number."

    print ".SH EXAMPLES"
    first = parameters > 0 ? "The compiled\\-in instance" : (kind == "console" ? "Its computation" : "Its gallery, in a window")
    example(name, first ".")
    if (parameters > 0) {
        example(positional, "The same instance, every value given in the order of the synopsis.")
        example(named, "The same instance again, its parameters named, in another order.")
    }
    for (i = 1; i <= options; i++)
        example(name " " option_flag[i], first "; the program " troff(option_meaning[i]) ".")
    if (kind == "console")
        example(name " </dev/null >transcript.txt", "The transcript in a file, the pause answered by the end of the input.")
    example(name " --help", "Its usage and parameters.")

    if (seen_also > 0) {
        print ".SH SEE ALSO"
        print "The other programs of the suite:"
        for (i = 1; i <= seen_also; i++)
            print ".BR \\%" also[i] " (1)" (i < seen_also ? "," : "")
    }
}
' "$descriptor" >"$partial"
mv "$partial" "$output"
