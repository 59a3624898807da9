#!/bin/sh
# Instruction counts of the data layer and of the raw API, for the inserts and
# the snapshot read, from one run of `bench_dao --callgrind` under callgrind.
# Counts do not depend on the load of the machine, so these ratios are the
# steady ones. Usage: callgrind.sh path/to/bench_dao [insert goal] [read goal]
set -eu
bench="$1"
insertGoal="${2:-1.2}"
readGoal="${3:-1.3}"
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvo-callgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bench" --callgrind >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
callgrind_annotate --inclusive=yes --threshold=100 "$work/out" >"$work/annotate"
count() {
    awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; exit }' "$work/annotate"
}
ratio() {
    layer=$(count "measured$2Layer")
    raw=$(count "measured$2Raw")
    if [ -z "$layer" ] || [ -z "$raw" ]; then
        echo "callgrind: the measured runs of $1 were not found" >&2
        exit 1
    fi
    awk -v t="$1" -v a="$layer" -v b="$raw" -v g="$3" 'BEGIN {
        r = a / b
        printf "  %s, instructions (callgrind): layer %d, raw %d, ratio %.2f (goal <= %.2f)%s\n", t, a, b, r, g, (r <= g ? "" : "  ABOVE GOAL")
    }'
    # The closing table of `make bench` (see bench/esegui.sh).
    if [ -n "${ZELVO_BENCH_RAPPORTI:-}" ]; then
        awk -v t="$1" -v a="$layer" -v b="$raw" -v g="$3" 'BEGIN { printf "%s, instructions\t%.2f\t%.2f\n", t, a / b, g }' \
            >>"$ZELVO_BENCH_RAPPORTI"
    fi
}
ratio "10,000 inserts in one transaction" Insert "$insertGoal"
ratio "snapshot read, 10,000 x 20 columns" Read "$readGoal"
