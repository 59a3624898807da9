#!/usr/bin/env bash
# What an office's user waits for on a server: the throwaway server
# (scripts/server-prova) in a network namespace of its own, reached from a
# second namespace, where the benchmarks run, through a virtual wire
# (vde_switch on a tap device in each namespace, wirefilter between them)
# that delays each packet: links of 0, 2.5, 10 and 50 ms of round trip.
# Per action and link: the median time and the round trips the action sent
# to the server, counted beside the server (contagiri, a relay in the
# server's namespace): repeated in one process (the first time, then once
# what a session keeps is kept), and the first action of a fresh process;
# beside the same action on the local file. Needs root (namespaces, tap
# devices) and Debian's vde2 (scripts/install-deps).
#   rete.sh <source folder> <folder of the benchmark executables>
# Writes each measure to ZELVO_BENCH_RAPPORTI for the closing table (for
# information: no goal); ZELVO_BENCH_RETI="0 1 5 25" chooses the delays (ms
# each way) and ZELVO_BENCH_RIPETIZIONI the repetitions of each action.
# Whatever it made (namespaces, switches, wire, relay, server, files) is
# stopped and removed when it ends, also when it is interrupted.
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
if [ ! -x "$eseguibili/contagiri" ]; then
  echo "bench-server: $eseguibili/contagiri not built" >&2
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
# The server takes the clients of the link: the client, and the relay beside it.
rete_link=169.254.77.0/30

# Stops what monta and the server's start made: the server, then every
# process whose id a pid file of the work folder holds (once it has ended),
# then the namespaces.
smonta() {
  if [ -f "$lavoro/srv/dati" ]; then
    bash "$sorgenti/scripts/server-prova" stop "$lavoro/srv" </dev/null >/dev/null 2>&1
  fi
  for pid in "$lavoro"/*.pid; do
    [ -f "$pid" ] || continue
    p=$(cat "$pid" 2>/dev/null)
    if [[ "$p" =~ ^[0-9]+$ ]]; then
      kill "$p" 2>/dev/null
      for _ in $(seq 1 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$p" 2>/dev/null
    fi
    rm -f "$pid"
  done
  ip netns del "$cliente" 2>/dev/null
  ip netns del "$server" 2>/dev/null
  rm -rf "$lavoro/srv" "$lavoro"/*.ctl
}
fine() {
  trap - EXIT INT TERM HUP
  # A benchmark still running, with whatever it started.
  if [ -n "${figlio:-}" ]; then
    kill -TERM -- -"$figlio" 2>/dev/null
    wait "$figlio" 2>/dev/null
  fi
  smonta
  rm -rf "$lavoro"
}
trap fine EXIT
# Interrupted: ends through the EXIT trap, which cleans up. The benchmarks
# run as jobs of their own (a process group each), waited for, so that a
# signal is taken at once and ends them too.
set -m
figlio=
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# <delay each way in ms>: the two namespaces and the wire between them.
monta() {
  ip netns add "$cliente" && ip netns add "$server" || return 1
  # Daemons keep nothing of this script's output open (a caller reading it
  # would wait for them).
  ip netns exec "$cliente" vde_switch -t tapc -s "$lavoro/c.ctl" -d -p "$lavoro/switch-c.pid" </dev/null >/dev/null 2>&1 || return 1
  ip netns exec "$server" vde_switch -t taps -s "$lavoro/s.ctl" -d -p "$lavoro/switch-s.pid" </dev/null >/dev/null 2>&1 || return 1
  wirefilter -v "$lavoro/c.ctl:$lavoro/s.ctl" -d "$1" --daemon --pidfile "$lavoro/filo.pid" </dev/null >/dev/null 2>&1 || return 1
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
# <log> <namespace or ""> <server.ini or ""> <count file or "">: runs the
# benchmarks into the log, in the client's namespace when a server is given.
esegui() {
  registro="$1"; ns="$2"; ini="$3"; conta="$4"
  prefisso=()
  [ -n "$ns" ] && prefisso=(ip netns exec "$ns" env "ZELVO_TEST_SERVER=$ini" "ZELVO_BENCH_CONTAGIRI=$conta")
  {
    ZELVO_BENCH_RIPETIZIONI="$ripetizioni" "${prefisso[@]}" "$eseguibili/bench_azioni" ${ZELVO_BENCH_FILTRO:+"--gtest_filter=$ZELVO_BENCH_FILTRO"}
    [ -n "${ZELVO_BENCH_FILTRO:-}" ] && exit 0
    ZELVO_BENCH_RAPPORTI=/dev/null ZELVO_BENCH_SOLO_PICCOLO=1 "${prefisso[@]}" "$eseguibili/bench_importazione" \
      "--benchmark_filter=^Importazione/200/" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
    ZELVO_BENCH_RAPPORTI=/dev/null ZELVO_BENCH_SOLO_PICCOLO=1 "${prefisso[@]}" "$eseguibili/shell_bench" \
      "--benchmark_filter=BM_IndiceCaricaGriglia/10000" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
  } </dev/null >"$registro" 2>&1 &
  figlio=$!
  wait "$figlio"
  figlio=
}

echo "bench-server: the local file"
esegui "$lavoro/locale.log" "" "" ""
reti="${ZELVO_BENCH_RETI:-0 1 5 25}"
for ritardo in $reti; do
  echo "bench-server: a link delayed $ritardo ms each way"
  smonta
  if ! monta "$ritardo"; then
    echo "bench-server: the link could not be made" >&2
    exit 1
  fi
  mkdir -p "$lavoro/srv"
  if ! ZELVO_PG_INDIRIZZO="$ip_server" ZELVO_PG_CLIENTI="$rete_link" ip netns exec "$server" bash "$sorgenti/scripts/server-prova" start "$lavoro/srv" </dev/null >"$lavoro/srv-$ritardo.log" 2>&1; then
    cat "$lavoro/srv-$ritardo.log" >&2
    exit 1
  fi
  # The clients reach the server through the relay that counts its round
  # trips, on a port of the server's namespace (its own: no other user); a
  # client's flight is what reaches it within the link's round trip.
  porta=$(sed -n 's/^Port=//p' "$lavoro/srv/server.ini")
  ip netns exec "$server" "$eseguibili/contagiri" "$ip_server" 55432 "$ip_server" "$porta" "$lavoro/giri.conta" "$((2 * ritardo))" \
    </dev/null >"$lavoro/contagiri.log" 2>&1 &
  echo $! >"$lavoro/contagiri.pid"
  sed 's/^Port=.*/Port=55432/' "$lavoro/srv/server.ini" >"$lavoro/srv/server-conta.ini"
  for _ in $(seq 1 100); do [ -s "$lavoro/giri.conta" ] && break; sleep 0.05; done
  esegui "$lavoro/rete-$ritardo.log" "$cliente" "$lavoro/srv/server-conta.ini" "$lavoro/giri.conta"
  smonta
done

# ---- the table
# <log> <action>: "median" and "first again" round trips of a bench_azioni action.
tempo() { sed -n "s/^time of $2: median \([0-9.]*\) ms.*/\1/p" "$1" | head -1; }
giri() {
  primo=$(sed -n "s/^server statements of $2, first time: //p" "$1" | head -1)
  poi=$(sed -n "s/^server statements of $2, again: //p" "$1" | head -1)
  [ -n "$poi" ] && echo "$poi ($primo)"
}
# <log> <action>: the median time and round trips of a fresh process's first action.
tempoFreddo() { sed -n "s/^cold time of $2: median \([0-9.]*\) ms.*/\1/p" "$1" | head -1; }
giriFreddo() { sed -n "s/^cold round trips of $2: median \(-\{0,1\}[0-9]*\).*/\1/p" "$1" | head -1; }
# Google Benchmark's median in ms of a benchmark in a log (a point for the
# decimals, as everywhere in the table).
mediana() { LC_ALL=C awk -v n="$2_median" '$1 == n { printf "%.1f", $2 }' "$1" | head -1; }

righe=(
  "start-up of a workstation, fresh|freddo|start-up of a workstation"
  "the index, first shown, fresh|freddo|the index, first shown"
  "first open of a filing, fresh|freddo|first open of a filing from the index"
  "first open of the S1 form, fresh|freddo|first open of the S1 form"
  "first save of the S1 form, fresh|freddo|first save of a form"
  "next save of the S1 form, fresh|freddo|next save of the form"
  "first save, another writing before|freddo|first save of a form, another workstation writing before"
  "next save, another writing before|freddo|next save of the form, another workstation writing before"
  "Valida pratica, fresh|freddo|validation from the workbench"
  "silent run of the sample, whole|freddo|silent import of the sample, whole run"
  "silent run of no action, whole|freddo|silent run with no action, whole run"
  "silent import of 200, whole|freddo|silent import of 200 deeds and persons, whole run"
  "the same beyond no action|freddo|silent import of 200 deeds and persons, beyond an empty run"
  "closing of the S1 form, fresh|freddo|closing of the S1 form"
  "closing, fresh|freddo|closing of the workbench and the program"
  "idle while another writes, fresh|freddo|idle while another workstation writes"
  "outside the measures, fresh|freddo|outside the measures of a fresh process"
  "open a filing from the index|azione|open a filing"
  "save the S1 form|azione|save a form"
  "whole validation|azione|validate"
  "import of the shipped sample|azione|import the sample"
  "the same, 10,000 filings archived|azione|import the sample, 10,000 filings"
  "import of 200 deeds and persons|bm|Importazione/200/real_time|server statements of the import of 200 deeds and persons: "
  "index load, 10,000 filings|bm|BM_IndiceCaricaGriglia/10000/real_time|server statements of an index load of 10000 filings: "
)
etichette() {
  case "$1" in 0) echo "0 ms" ;; 1) echo "2.5 ms" ;; *) echo "$((2 * $1)) ms" ;; esac
}
echo
printf '%-34s %12s' "action (median; round trips)" "local file"
for ritardo in $reti; do printf ' %22s' "$(etichette "$ritardo") link"; done
echo
for riga in "${righe[@]}"; do
  IFS='|' read -r etichetta tipo nome conteggio <<<"$riga"
  case "$tipo" in
    azione) locale=$(tempo "$lavoro/locale.log" "$nome") ;;
    freddo) locale=$(tempoFreddo "$lavoro/locale.log" "$nome") ;;
    *) locale=$(mediana "$lavoro/locale.log" "$nome") ;;
  esac
  printf '%-34s %12s' "$etichetta" "${locale:--} ms"
  for ritardo in $reti; do
    registro="$lavoro/rete-$ritardo.log"
    case "$tipo" in
      azione) t=$(tempo "$registro" "$nome"); g=$(giri "$registro" "$nome") ;;
      freddo) t=$(tempoFreddo "$registro" "$nome"); g=$(giriFreddo "$registro" "$nome") ;;
      *) t=$(mediana "$registro" "$nome"); g=$(sed -n "s/^$conteggio//p" "$registro" | head -1) ;;
    esac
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
echo "(round trips counted beside the server: \"fresh\", the first action of a new process, its start included for the"
echo " silent run; else repeated in one process, once what a session keeps is kept, and in parentheses the first time)"
# The first actions as the user waits them: the round trips the server
# counted at 50 ms, and the felt ones, (time at 50 ms - time at 10 ms) / 40 ms,
# from this run's two links; each against its goal.
if [ -f "$lavoro/rete-5.log" ] && [ -f "$lavoro/rete-25.log" ]; then
  echo
  printf '%-58s %14s %8s %6s %s\n' "first action of a fresh process" "counted, 50 ms" "felt" "goal" ""
  for obiettivo in "start-up of a workstation|8" "the index, first shown|3" "first open of a filing from the index|5" \
    "first save of a form|4" "validation from the workbench|6" "silent import of the sample, whole run|15" \
    "silent import of 200 deeds and persons, beyond an empty run|8"; do
    IFS='|' read -r nome meta <<<"$obiettivo"
    t10=$(tempoFreddo "$lavoro/rete-5.log" "$nome"); t50=$(tempoFreddo "$lavoro/rete-25.log" "$nome")
    g50=$(giriFreddo "$lavoro/rete-25.log" "$nome")
    sentiti=$(LC_ALL=C awk -v a="${t10:-}" -v b="${t50:-}" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%.1f", (b - a) / 40 }')
    esito=$(LC_ALL=C awk -v g="${g50:--}" -v f="$sentiti" -v m="$meta" \
      'BEGIN { if (g == "-" || f == "-") print ""; else if (g + 0 <= m && f + 0 <= m) print "met"; else print "NOT met" }')
    printf '%-58s %14s %8s %6s %s\n' "$nome" "${g50:--}" "$sentiti" "<= $meta" "$esito"
    [ "$sentiti" != "-" ] && printf '%s\t%s\t0\n' "($nome, felt round trips, fresh process)" "$sentiti" >>"$rapporti"
  done
fi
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
