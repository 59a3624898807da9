#!/bin/sh
# The server engine against the local file: the index load (10,000 filings),
# the whole validation (2,000 fields) and the import (200 deeds and persons)
# measured by their own benchmarks, and a user's opening of a filing, saving
# of a form and validation in the program (bench_azioni), once on a local
# database and once with that database moved to the throwaway server on the
# loopback (scripts/server-prova, started here and stopped at the end), in
# one run. Writes the ratios server / local (for information: no goal) and
# the statements each action sends to the server to ZELVO_BENCH_RAPPORTI.
#   confronta.sh <source folder> <folder of the benchmark executables>
set -u
sorgenti="$1"
eseguibili="$2"
rapporti="${ZELVO_BENCH_RAPPORTI:-/dev/null}"
server=$(mktemp -d /tmp/zelvo-bench-server.XXXXXX)
lavoro=$(mktemp -d /tmp/zelvo-bench-lavoro.XXXXXX)
fine() {
  bash "$sorgenti/scripts/server-prova" stop "$server" >/dev/null 2>&1
  rm -rf "$server" "$lavoro"
}
trap fine EXIT
bash "$sorgenti/scripts/server-prova" start "$server" >/dev/null || exit 1
: >"$rapporti"
ripetizioni="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true"

# The median in milliseconds of a benchmark in a log.
mediana() { awk -v n="$2_median" '$1 == n { print $2 }' "$1"; }

# <label> <benchmark> <executable> [arguments]: both runs and their ratio.
confronta() {
  etichetta="$1"; misura="$2"; eseguibile="$3"; shift 3
  ZELVO_BENCH_RAPPORTI=/dev/null ZELVO_BENCH_SOLO_PICCOLO=1 "$eseguibili/$eseguibile" $ripetizioni "$@" >"$lavoro/locale.log" 2>&1
  ZELVO_BENCH_RAPPORTI=/dev/null ZELVO_BENCH_SOLO_PICCOLO=1 ZELVO_TEST_SERVER="$server/server.ini" \
    "$eseguibili/$eseguibile" $ripetizioni "$@" >"$lavoro/server.log" 2>&1
  locale=$(mediana "$lavoro/locale.log" "$misura")
  remoto=$(mediana "$lavoro/server.log" "$misura")
  if [ -n "$locale" ] && [ -n "$remoto" ]; then
    rapporto=$(awk -v a="$remoto" -v b="$locale" 'BEGIN { printf "%.2f", a / b }')
    echo "$etichetta: server $remoto ms, local $locale ms, ratio $rapporto"
    printf '%s\t%s\t0\n' "$etichetta, server on the loopback / local file" "$rapporto" >>"$rapporti"
  else
    echo "$etichetta: not measured"; tail -5 "$lavoro/server.log"
    printf '%s\t-1\t0\n' "$etichetta, server on the loopback / local file" >>"$rapporti"
  fi
  # The statements the benchmark counted on the server.
  grep '^server statements' "$lavoro/server.log" | sort -u | while IFS= read -r riga; do
    echo "$riga"
    printf '(%s)\t%s\t0\n' "${riga%:*}" "${riga##*: }" >>"$rapporti"
  done
}

# <label> <action>: the medians bench_azioni printed for the action on both
# engines, their ratio, and the statements it sent to the server.
azione() {
  etichetta="$1"; nome="$2"
  locale=$(sed -n "s/^time of $nome: median \([0-9.]*\) ms.*/\1/p" "$lavoro/azioni-locale.log")
  remoto=$(sed -n "s/^time of $nome: median \([0-9.]*\) ms.*/\1/p" "$lavoro/azioni-server.log")
  if [ -n "$locale" ] && [ -n "$remoto" ]; then
    rapporto=$(awk -v a="$remoto" -v b="$locale" 'BEGIN { printf "%.2f", a / b }')
    echo "$etichetta: server $remoto ms, local $locale ms, ratio $rapporto"
    printf '%s\t%s\t0\n' "$etichetta, server on the loopback / local file" "$rapporto" >>"$rapporti"
  else
    echo "$etichetta: not measured"; tail -5 "$lavoro/azioni-server.log"
    printf '%s\t-1\t0\n' "$etichetta, server on the loopback / local file" >>"$rapporti"
  fi
  grep "^server statements of $nome" "$lavoro/azioni-server.log" | while IFS= read -r riga; do
    echo "$riga"
    printf '(%s)\t%s\t0\n' "${riga%:*}" "${riga##*: }" >>"$rapporti"
  done
}

confronta "index load, 10,000 filings" "BM_IndiceCaricaGriglia/10000/real_time" shell_bench --benchmark_filter=BM_IndiceCaricaGriglia
confronta "whole validation, 2,000 fields" "Validazione/10" bench_validazione '--benchmark_filter=^Validazione/10$'
confronta "import, 200 deeds and persons" "Importazione/200/real_time" bench_importazione "--benchmark_filter=^Importazione/200/"
"$eseguibili/bench_azioni" >"$lavoro/azioni-locale.log" 2>&1
ZELVO_TEST_SERVER="$server/server.ini" "$eseguibili/bench_azioni" >"$lavoro/azioni-server.log" 2>&1
azione "opening a filing from the index" "open a filing"
azione "saving a form (S1)" "save a form"
azione "whole validation of the filing" "validate"
exit 0
