#!/bin/sh
# The closing table of `make bench`: every ratio the benchmarks wrote through
# esegui.sh, with its goal and whether it was met, then the benchmarks that
# ended with an error. Exits 1 when a goal was missed or a benchmark failed.
#   tabella.sh <folder>
set -u
cartella="$1"
esito=0
echo
echo "Benchmark ratios (each against its baseline measured in the same run)"
printf '%-22s %-68s %8s %8s  %s\n' "benchmark" "ratio" "value" "goal" ""
for e in "$cartella"/*.esito; do
    [ -f "$e" ] || continue
    nome=$(basename "$e" .esito)
    codice=$(cat "$e")
    mancato=0
    if [ -f "$cartella/$nome.tsv" ]; then
        awk -F '\t' -v nome="$nome" '{
            stato = ($3 <= 0) ? "info" : ($2 < 0) ? "NOT MEASURED" : ($2 <= $3) ? "ok" : "ABOVE GOAL"
            valore = ($2 < 0) ? "-" : sprintf("%.2f", $2)
            obiettivo = ($3 <= 0) ? "" : sprintf("<= %.2f", $3)
            printf "%-22s %-68s %8s %8s  %s\n", nome, substr($1, 1, 68), valore, obiettivo, stato
        }' "$cartella/$nome.tsv"
        if awk -F '\t' '$3 > 0 && ($2 < 0 || $2 > $3) { trovato = 1 } END { exit !trovato }' "$cartella/$nome.tsv"; then
            mancato=1
            esito=1
        fi
    fi
    # A benchmark exits 1 for a goal it missed; any other failure is its own.
    if [ "$codice" != 0 ] && ! { [ "$codice" = 1 ] && [ "$mancato" = 1 ]; }; then
        printf '%-22s %-68s\n' "$nome" "ended with exit code $codice"
        esito=1
    fi
done
if [ "$esito" = 0 ]; then echo "Every goal met."; else echo "Some goals missed or benchmarks failed (see above)."; fi
exit "$esito"
