# (a/b) as printed equals kronecker, and at each traced step sign * (a'/b') is still (a/b).
. "$(dirname "$0")/../crosscheck/lib.sh"
out=$(transcript "$1")
read -r a b value < <(echo "$out" | sed -n 's/^ (\([0-9]*\)\/\([0-9]*\)) : \(-\{0,1\}[0-9]*\)$/\1 \2 \3/p')
need "$value" "the result line"
{
    echo "check($value == kronecker($a, $b), \"($a/$b) = $value\");"
    echo "$out" | sed -n 's/^ \(-\{0,1\}[0-9]*\) (\([0-9]*\) \([0-9]*\))$/\1 \2 \3/p' | while read -r s x y; do
        echo "check($s * kronecker($x, $y) == kronecker($a, $b), \"step $s ($x $y)\");"
    done
} | gp_verify
