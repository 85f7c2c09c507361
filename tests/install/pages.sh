# What every man page of the suite must be, sourced by the install tests:
#   check_page PAGE DESCRIPTOR DESCRIPTION DATE "OTHERS"
# PAGE is the page written from DESCRIPTOR (the program's --parameters) and
# DESCRIPTION (its line of the catalogue), as written or gzip-compressed as
# it is installed, dated DATE, its SEE ALSO naming the pages OTHERS. It is
# ASCII; plain groff (-ww -man -Tutf8, no preprocessor) finds no fault in it
# and troff's checks (-k -ww -z) neither (-ww:
# every warning), lexgrog reads its NAME line for the whatis database, and
# man renders it with nothing on standard error, its sections in order and
# every text of the descriptor in them, word for word: a text that troff took
# for a request or an escape would be missing or changed. Each problem is
# one line on standard output; the status is 1 if there was any.
check_page() {
    local page=$1 descriptor=$2 description=$3 date=$4 others=$5 problems=0 rendered name kind
    local -a expected_lines=() sections=(NAME SYNOPSIS DESCRIPTION)
    rendered=$(mktemp)
    name=$(awk -F '\t' '$1 == "program" { print $2 }' "$descriptor")
    kind=$(awk -F '\t' '$1 == "kind" { print $2 }' "$descriptor")
    problem() {
        echo "$page: $*"
        problems=1
    }
    local text=$page
    if [[ $page == *.gz ]]; then
        text=$rendered.page
        gzip -dc "$page" >"$text" || problem "not gzip-compressed"
    fi

    local warnings
    LC_ALL=C grep -q '[^ -~]' "$text" && problem "not ASCII: $(LC_ALL=C grep -n '[^ -~]' "$text" | head -n 3)"
    warnings=$(timeout 20 groff -k -ww -z -man "$text" 2>&1) || problem "groff failed"
    [ -n "$warnings" ] && problem "groff's warnings: $warnings"
    warnings=$(timeout 20 groff -ww -man -Tutf8 "$text" 2>&1 >/dev/null) || problem "groff -Tutf8 failed"
    [ -n "$warnings" ] && problem "plain groff -ww -man -Tutf8 warns: $warnings"
    local th
    th=$(grep '^\.TH ' "$text" | awk '{ print $4 }')
    [ "$th" = "$date" ] || problem "the .TH date is '$th', not $date"
    # The NAME line in ASCII for the whatis database: the description's
    # ellipses, multiplication signs and dashes as typed.
    local whatis ascii_description
    ascii_description=$(sed 's/…/.../g; s/×/x/g; s/·/*/g; s/[–−]/-/g' <<<"$description")
    whatis=$(timeout 20 lexgrog "$text" 2>&1)
    [ "$whatis" = "$text: \"$name - $ascii_description\"" ] || problem "lexgrog reads '$whatis', not the line '$name - $ascii_description'"

    # One line per paragraph (MANWIDTH), the indentation dropped.
    if ! LC_ALL=C.UTF-8 MANWIDTH=2000 timeout 20 man -l "$page" 2>"$rendered.err" >"$rendered.raw"; then
        problem "man -l failed: $(cat "$rendered.err")"
    fi
    [ -s "$rendered.err" ] && problem "man -l wrote on standard error: $(cat "$rendered.err")"
    sed 's/^ *//' "$rendered.raw" >"$rendered"

    expected_lines+=("$name - $ascii_description")
    # The usage, then each option that goes with it.
    expected_lines+=("$(awk -F '\t' '$1 == "usage" { usage = $2 } $1 == "option" { options = options " [" $2 "]" }
                          END { print usage options }' "$descriptor")")
    expected_lines+=("$(awk -F '\t' '$1 == "about" { print $2 }' "$descriptor")")
    local record field2 field3 field4 field5 field6 field7 parameters=0 conditions=0
    while IFS=$'\t' read -r record field2 field3 field4 field5 field6 field7; do
        case $record in
        parameter)
            parameters=$((parameters + 1))
            if [ "$field4" = expression ]; then
                expected_lines+=("$field2, an integer expression, default $field3" "$field7")
            else
                expected_lines+=("$field2, from $field4 to $field5, default $field3" "$field7")
            fi
            ;;
        conditions)
            conditions=1
            if ! grep -q '^parameter'$'\t' "$descriptor"; then
                expected_lines+=("$name $field2.")
            elif [ "$field2" = "none beyond the ranges" ]; then
                expected_lines+=("None beyond the ranges of the parameters.")
            else
                expected_lines+=("Besides the ranges of its parameters, an instance must satisfy: $field2.")
            fi
            ;;
        option)
            expected_lines+=("$field2" "With it the program $field3.")
            ;;
        window)
            grep -qF "It opens a window of $field2 × $field3 pixels" "$rendered" || problem "no window of $field2 × $field3"
            ;;
        esac
    done <"$descriptor"
    # The options every program has besides --help and --parameters.
    expected_lines+=("$name --version" "--version" "Prints the program's name, the suite's and its version, then exits."
                     "-- ends the options: every argument after it is a value, even one that begins with -.")
    [ "$parameters" -gt 0 ] && sections+=(PARAMETERS)
    [ "$conditions" -eq 1 ] && sections+=(CONDITIONS)
    sections+=(OPTIONS KEYS "EXIT STATUS" EXAMPLES)
    if [ -n "$others" ]; then
        sections+=("SEE ALSO")
        expected_lines+=("The other programs of the suite: $(sed 's/ /(1), /g; s/$/(1)/' <<<"$others")")
    fi
    local line
    for line in "${expected_lines[@]}"; do
        grep -qxF -- "$line" "$rendered" || problem "man -l does not show the line: $line"
    done
    # The headings: the lines at the margin between the header and the footer.
    local headings
    headings=$(sed -n '2,$p' "$rendered.raw" | sed '$d' | grep '^[^ ]' | paste -sd '|')
    local wanted
    wanted=$(printf '%s\n' "${sections[@]}" | paste -sd '|')
    [ "$headings" = "$wanted" ] || problem "the sections are $headings, not $wanted"
    case $kind in
    console) grep -qF "one key ends the pause at once, with no Enter needed" "$rendered" || problem "KEYS lacks the console's pause" ;;
    gallery) grep -qF "Any key pressed in the window, or its close button, turns the page" "$rendered" || problem "KEYS lacks the gallery's keys" ;;
    *) problem "the descriptor's kind is '$kind'" ;;
    esac
    rm -f "$rendered" "$rendered.raw" "$rendered.err" "$rendered.page"
    return $problems
}
