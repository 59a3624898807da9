#!/usr/bin/env bash
# What an office's user waits for on a server: the throwaway server
# (scripts/server-prova) in a network namespace of its own, reached from a
# second namespace, where the benchmarks run, through a virtual wire
# (vde_switch on a tap device in each namespace, wirefilter between them)
# that delays each packet: links of 0, 2.5 and 10 ms of round trip. Per
# action and link: the median time and the round trips the action sent to
# the server (the first time, then once what a session keeps is kept),
# beside the same action on the local file. Needs root (namespaces, tap
# devices) and Debian's vde2 (scripts/install-deps).
#   rete.sh <source folder> <folder of the benchmark executables>
# Writes each measure to ZELVO_BENCH_RAPPORTI for the closing table (for
# information: no goal); ZELVO_BENCH_RETI="0 1 5" chooses the delays (ms
# each way) and ZELVO_BENCH_RIPETIZIONI the repetitions of each action.
set -u
# The program runs under the Italian locale its users have (a C locale's
# separators stop the action benchmark at its warning box).
export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8
sorgenti="$1"
eseguibili="$2"
rapporti="${ZELVO_BENCH_RAPPORTI:-/dev/null}"
: >"$rapporti"
if [ "$(id -u)" -ne 0 ]; then
  echo "bench-server: needs root (network namespaces and tap devices)" >&2
  exit 2
fi
for comando in ip vde_switch wirefilter; do
  if ! command -v "$comando" >/dev/null 2>&1; then
    echo "bench-server: $comando not found (scripts/install-deps installs vde2 and iproute2)" >&2
    exit 2
  fi
done

lavoro=$(mktemp -d /tmp/zelvo-bench-rete.XXXXXX)
chmod 755 "$lavoro"
cliente="zelvo-cli-$$"
server="zelvo-srv-$$"
# Link-local addresses, seen only inside the two namespaces.
ip_cliente=169.254.77.1
ip_server=169.254.77.2

smonta() {
  [ -f "$lavoro/srv/dati" ] && ip netns exec "$server" bash "$sorgenti/scripts/server-prova" stop "$lavoro/srv" >/dev/null 2>&1
  for pid in "$lavoro"/*.pid; do
    [ -f "$pid" ] || continue
    kill "$(cat "$pid")" 2>/dev/null
    rm -f "$pid"
  done
  ip netns del "$cliente" 2>/dev/null
  ip netns del "$server" 2>/dev/null
  rm -rf "$lavoro/srv" "$lavoro"/*.ctl
}
fine() {
  smonta
  rm -rf "$lavoro"
}
trap fine EXIT

# <delay each way in ms>: the two namespaces and the wire between them.
monta() {
  ip netns add "$cliente" && ip netns add "$server" || return 1
  ip netns exec "$cliente" vde_switch -t tapc -s "$lavoro/c.ctl" -d -p "$lavoro/switch-c.pid" >/dev/null 2>&1 || return 1
  ip netns exec "$server" vde_switch -t taps -s "$lavoro/s.ctl" -d -p "$lavoro/switch-s.pid" >/dev/null 2>&1 || return 1
  wirefilter -v "$lavoro/c.ctl:$lavoro/s.ctl" -d "$1" --daemon --pidfile "$lavoro/filo.pid" >/dev/null 2>&1 || return 1
  for ns in "$cliente" "$server"; do ip netns exec "$ns" ip link set lo up || return 1; done
  ip netns exec "$cliente" ip addr add "$ip_cliente/30" dev tapc && ip netns exec "$cliente" ip link set tapc up || return 1
  ip netns exec "$server" ip addr add "$ip_server/30" dev taps && ip netns exec "$server" ip link set taps up || return 1
  # The wire is up once the server's side answers.
  for _ in $(seq 1 100); do
    ip netns exec "$cliente" ip neigh show dev tapc | grep -q "$ip_server" && return 0
    ip netns exec "$cliente" bash -c "exec 3<>/dev/tcp/$ip_server/9" 2>/dev/null
    sleep 0.05
  done
  return 0
}

ripetizioni="${ZELVO_BENCH_RIPETIZIONI:-7}"
# <log> <namespace or ""> <server.ini or "">: runs the benchmarks into the
# log, in the client's namespace when a server is given.
esegui() {
  registro="$1"; ns="$2"; ini="$3"
  prefisso=()
  [ -n "$ns" ] && prefisso=(ip netns exec "$ns" env "ZELVO_TEST_SERVER=$ini")
  {
    ZELVO_BENCH_RIPETIZIONI="$ripetizioni" "${prefisso[@]}" "$eseguibili/bench_azioni"
    ZELVO_BENCH_RAPPORTI=/dev/null ZELVO_BENCH_SOLO_PICCOLO=1 "${prefisso[@]}" "$eseguibili/bench_importazione" \
      "--benchmark_filter=^Importazione/200/" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
    ZELVO_BENCH_RAPPORTI=/dev/null ZELVO_BENCH_SOLO_PICCOLO=1 "${prefisso[@]}" "$eseguibili/shell_bench" \
      "--benchmark_filter=BM_IndiceCaricaGriglia/10000" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
  } >"$registro" 2>&1
}

echo "bench-server: the local file"
esegui "$lavoro/locale.log" "" ""
reti="${ZELVO_BENCH_RETI:-0 1 5}"
for ritardo in $reti; do
  echo "bench-server: a link delayed $ritardo ms each way"
  smonta
  if ! monta "$ritardo"; then
    echo "bench-server: the link could not be made" >&2
    exit 1
  fi
  mkdir -p "$lavoro/srv"
  if ! ZELVO_PG_INDIRIZZO="$ip_server" ZELVO_PG_CLIENTI="$ip_cliente/32" ip netns exec "$server" bash "$sorgenti/scripts/server-prova" start "$lavoro/srv" >"$lavoro/srv-$ritardo.log" 2>&1; then
    cat "$lavoro/srv-$ritardo.log" >&2
    exit 1
  fi
  esegui "$lavoro/rete-$ritardo.log" "$cliente" "$lavoro/srv/server.ini"
  ip netns exec "$server" bash "$sorgenti/scripts/server-prova" stop "$lavoro/srv" >/dev/null 2>&1
done

# ---- the table
# <log> <action>: "median" and "first again" round trips of a bench_azioni action.
tempo() { sed -n "s/^time of $2: median \([0-9.]*\) ms.*/\1/p" "$1" | head -1; }
giri() {
  primo=$(sed -n "s/^server statements of $2, first time: //p" "$1" | head -1)
  poi=$(sed -n "s/^server statements of $2, again: //p" "$1" | head -1)
  [ -n "$poi" ] && echo "$poi ($primo)"
}
# Google Benchmark's median in ms of a benchmark in a log.
mediana() { awk -v n="$2_median" '$1 == n { printf "%.1f", $2 }' "$1" | head -1; }

righe=(
  "open a filing from the index|azione|open a filing"
  "save the S1 form|azione|save a form"
  "whole validation|azione|validate"
  "import of the shipped sample|azione|import the sample"
  "the same, 10,000 filings archived|azione|import the sample, 10,000 filings"
  "import of 200 deeds and persons|bm|Importazione/200/real_time|server statements of the import of 200 deeds and persons: "
  "index load, 10,000 filings|bm|BM_IndiceCaricaGriglia/10000/real_time|server statements of an index load of 10000 filings: "
)
etichette() {
  case "$1" in 0) echo "0 ms" ;; 1) echo "2.5 ms" ;; 5) echo "10 ms" ;; *) echo "$((2 * $1)) ms" ;; esac
}
echo
printf '%-34s %12s' "action (median; round trips)" "local file"
for ritardo in $reti; do printf ' %22s' "$(etichette "$ritardo") link"; done
echo
for riga in "${righe[@]}"; do
  IFS='|' read -r etichetta tipo nome conteggio <<<"$riga"
  if [ "$tipo" = azione ]; then locale=$(tempo "$lavoro/locale.log" "$nome"); else locale=$(mediana "$lavoro/locale.log" "$nome"); fi
  printf '%-34s %12s' "$etichetta" "${locale:--} ms"
  for ritardo in $reti; do
    registro="$lavoro/rete-$ritardo.log"
    if [ "$tipo" = azione ]; then
      t=$(tempo "$registro" "$nome"); g=$(giri "$registro" "$nome")
    else
      t=$(mediana "$registro" "$nome"); g=$(sed -n "s/^$conteggio//p" "$registro" | head -1)
    fi
    printf ' %22s' "${t:--} ms; ${g:--}"
    if [ -n "$t" ]; then
      printf '%s\t%s\t0\n' "$etichetta, ms, $(etichette "$ritardo") link (local file ${locale:--})" "$t" >>"$rapporti"
    else
      printf '%s\t-1\t0\n' "$etichetta, ms, $(etichette "$ritardo") link" >>"$rapporti"
    fi
    [ -n "$g" ] && printf '%s\t%s\t0\n' "($etichetta, round trips, $(etichette "$ritardo") link)" "${g%% *}" >>"$rapporti"
  done
  echo
done
printf '%-34s %12s' "one round trip of the link" ""
for ritardo in $reti; do printf ' %22s' "$(tempo "$lavoro/rete-$ritardo.log" "round trip") ms"; done
echo
echo "(round trips: once what a session keeps is kept, and in parentheses the first time)"
# A benchmark that failed is named with the end of its log.
esito=0
for registro in "$lavoro/locale.log" "$lavoro"/rete-*.log; do
  if grep -q '^\[  FAILED  \]\|failed:\|did not start' "$registro"; then
    echo "bench-server: a benchmark failed ($(basename "$registro")):" >&2
    grep -m 3 -A 6 '^\[  FAILED  \]\|Failure\|failed:\|did not start' "$registro" >&2
    esito=1
  fi
done
exit "$esito"
