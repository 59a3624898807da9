# The compile command CMake gives (its compiler, then the arguments), run by
# the compiler named first: compilatore.sh COMPILER CMAKE_COMPILER ARGS...
# A header being precompiled is given its own name with -include: the old
# output would be taken for it, so it goes first.
c=$1
shift 2
intestazione=false
uscita=
prima=
for a in "$@"; do
  [ "$prima" = "-x" ] && [ "$a" = "c++-header" ] && intestazione=true
  [ "$prima" = "-o" ] && uscita=$a
  prima=$a
done
if $intestazione && [ -n "$uscita" ]; then rm -f "$uscita"; fi
exec "$c" "$@"
