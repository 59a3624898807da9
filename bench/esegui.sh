#!/bin/sh
# One benchmark of `make bench`: runs the command with ZELVO_BENCH_RAPPORTI
# naming <folder>/<name>.tsv (where the benchmark writes its ratios) and keeps
# its exit code in <folder>/<name>.esito. Always succeeds, so that a benchmark
# above its goal does not stop the ones after it: the closing table
# (tabella.sh) fails instead.
#   esegui.sh <folder> <name> <command> [arguments...]
set -u
cartella="$1"
nome="$2"
shift 2
mkdir -p "$cartella"
rm -f "$cartella/$nome.tsv" "$cartella/$nome.esito"
ZELVO_BENCH_RAPPORTI="$cartella/$nome.tsv" "$@"
echo $? >"$cartella/$nome.esito"
exit 0
