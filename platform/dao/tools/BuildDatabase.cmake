# Builds a keyed database of the program folder from SQL scripts, through
# dao-shell. Run with cmake -P and:
#   -DSHELL=<dao-shell>  -DINI=<installazione.ini>  -DOUTPUT=<database file>
#   -DSCRIPTS=<script|script|...> (run in that order; may be empty)
# The key is the Password of section [Base dati] of the settings file. It goes
# to dao-shell in its environment, never on a command line. The file is built
# under a temporary name and takes its own name only when every statement ran.

set(section "")
set(password "")
file(STRINGS "${INI}" lines ENCODING UTF-8)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^\\[(.*)\\]$")
    string(STRIP "${CMAKE_MATCH_1}" section)
    string(TOLOWER "${section}" section)
  elseif(section STREQUAL "base dati" AND line MATCHES "^[Pp][Aa][Ss][Ss][Ww][Oo][Rr][Dd][ \t]*=(.*)$")
    string(STRIP "${CMAKE_MATCH_1}" password)
  endif()
endforeach()
if(password STREQUAL "")
  message(FATAL_ERROR "No Password in section [Base dati] of ${INI}")
endif()

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(building "${OUTPUT}.building")
file(REMOVE "${building}" "${building}-journal")

set(args)
if(NOT SCRIPTS STREQUAL "")
  string(REPLACE "|" ";" scripts "${SCRIPTS}")
  foreach(script IN LISTS scripts)
    list(APPEND args -f "${script}")
  endforeach()
endif()

set(ENV{ZELVO_DB_PASSWORD} "${password}")
execute_process(COMMAND "${SHELL}" --create ${args} "${building}" INPUT_FILE /dev/null RESULT_VARIABLE result)
unset(ENV{ZELVO_DB_PASSWORD})
if(NOT result EQUAL 0)
  file(REMOVE "${building}" "${building}-journal")
  message(FATAL_ERROR "Building ${OUTPUT} failed")
endif()
file(REMOVE "${OUTPUT}")
file(RENAME "${building}" "${OUTPUT}")
