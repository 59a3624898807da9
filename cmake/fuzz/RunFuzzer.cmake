# Runs one libFuzzer target on a copy of its seed corpus, for SECONDS or RUNS
# inputs (-1: no limit), whichever ends first; with FUZZ_SECONDS set in the
# environment (make fuzz FUZZ_SECONDS=n), for that many seconds instead.
#   cmake -DFUZZER=<exe> -DSEED=<dir> -DWORK=<dir> -DSECONDS=n -DRUNS=n
#         [-DEXPECT_FAILURE=<regex>] [-DFLAGS=<libFuzzer options>] -P RunFuzzer.cmake
# Fails on a crash, a time-out, a leak or any sanitizer report, and when the
# run executed no input beyond its seeds. The log and any failing input
# (crash-*, timeout-*, leak-*) stay in WORK. With EXPECT_FAILURE the run must
# fail instead, with a report that matches the expression.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB _seeds ${SEED}/*)
list(LENGTH _seeds _seed_count)
if(_seed_count EQUAL 0)
  message(FATAL_ERROR "no seeds in ${SEED}")
endif()
file(COPY ${_seeds} DESTINATION ${WORK}/corpus)

if(NOT "$ENV{FUZZ_SECONDS}" STREQUAL "")
  set(_limits -max_total_time=$ENV{FUZZ_SECONDS})
else()
  set(_limits -max_total_time=${SECONDS} -runs=${RUNS})
endif()
set(_log ${WORK}/fuzz.log)
execute_process(
  COMMAND ${FUZZER} ${_limits} ${FLAGS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus
  OUTPUT_FILE ${_log} ERROR_FILE ${_log}
  RESULT_VARIABLE _rc)
file(READ ${_log} _out)

# The end of the log: the sanitizer's report, or the final statistics.
function(print_tail)
  file(STRINGS ${_log} _lines)
  list(LENGTH _lines _n)
  if(_n GREATER 80)
    math(EXPR _from "${_n} - 80")
    list(SUBLIST _lines ${_from} 80 _lines)
  endif()
  list(JOIN _lines "\n" _text)
  message("${_text}")
endfunction()

get_filename_component(_name ${FUZZER} NAME)
if(EXPECT_FAILURE)
  if(_rc EQUAL 0 OR NOT _out MATCHES "${EXPECT_FAILURE}")
    print_tail()
    message(FATAL_ERROR "${_name} should have failed with \"${EXPECT_FAILURE}\" (exit ${_rc})")
  endif()
  message("${_name} failed as expected: ${EXPECT_FAILURE}")
  return()
endif()

if(NOT _rc EQUAL 0 OR _out MATCHES "runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer")
  print_tail()
  file(GLOB _artifacts ${WORK}/crash-* ${WORK}/timeout-* ${WORK}/leak-* ${WORK}/oom-*)
  message(FATAL_ERROR "${_name} failed (exit ${_rc}); log and failing input: ${WORK} ${_artifacts}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *([0-9]+)" _ "${_out}")
set(_executed ${CMAKE_MATCH_1})
string(REGEX MATCH "stat::new_units_added: *([0-9]+)" _ "${_out}")
set(_added ${CMAKE_MATCH_1})
if(NOT _executed OR NOT _executed GREATER _seed_count)
  print_tail()
  message(FATAL_ERROR "${_name} ran ${_executed} inputs, no more than its ${_seed_count} seeds")
endif()
message("${_name}: ${_executed} inputs from ${_seed_count} seeds, ${_added} new in the corpus")
