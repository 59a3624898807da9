#!/bin/sh
# Instruction counts of the snapshot read through the data layer and through
# the raw API, from one run of `bench_dao --callgrind-read` under callgrind.
# Counts do not depend on the load of the machine, so this ratio is the
# steady one. Usage: callgrind-read.sh path/to/bench_dao [goal]
set -eu
bench="$1"
goal="${2:-1.3}"
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvo-callgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bench" --callgrind-read >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
callgrind_annotate --inclusive=yes --threshold=100 "$work/out" >"$work/annotate"
count() {
    awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; exit }' "$work/annotate"
}
layer=$(count "measuredReadLayer")
raw=$(count "measuredReadRaw")
if [ -z "$layer" ] || [ -z "$raw" ]; then
    echo "callgrind: the measured reads were not found" >&2
    exit 1
fi
awk -v a="$layer" -v b="$raw" -v g="$goal" 'BEGIN {
    r = a / b
    printf "  snapshot read, instructions (callgrind): layer %d, raw %d, ratio %.2f (goal <= %.2f)%s\n", a, b, r, g, (r <= g ? "" : "  ABOVE GOAL")
}'
