# The shell reader of programs/catalogue.tsv, the one list of programs: one
# line each, tab-separated: name, kind (console or gallery), what it computes,
# its topic on the site's index.
# Every shell script that needs the list sources this file and asks it.
#   . scripts/catalogue.sh   (from any directory: the list is found beside it)
#   catalogue_names [KIND]   the names in the catalogue's order, one a line;
#                            only those of kind KIND when it is given
#   catalogue_kind NAME      console or gallery; nothing, status 1, for a name
#                            outside the catalogue
#   catalogue_description NAME
#                            what it computes; nothing, status 1, likewise
#   catalogue_topic NAME     its topic; nothing, status 1, likewise
catalogue_file=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/programs/catalogue.tsv

catalogue_names() {
    kind=${1:-} awk -F '\t' 'ENVIRON["kind"] == "" || $2 == ENVIRON["kind"] { print $1 }' "$catalogue_file"
}

# The field FIELD of the line of NAME, compared as a string: no pattern, so
# that "sqrt_searc." or ".*" names nothing.
catalogue_field() {
    name=$1 awk -F '\t' -v field="$2" '$1 == ENVIRON["name"] { print $field; found = 1 } END { exit !found }' \
        "$catalogue_file"
}

catalogue_kind() {
    catalogue_field "$1" 2
}

catalogue_description() {
    catalogue_field "$1" 3
}

catalogue_topic() {
    catalogue_field "$1" 4
}
