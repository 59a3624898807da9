# Runs one libFuzzer target for a fixed time on a copy of its seed corpus.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB _seeds ${SEED}/*)
foreach(_s ${_seeds})
  file(COPY ${_s} DESTINATION ${WORK})
endforeach()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${WORK}
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "fuzzer ${FUZZER} failed with ${_rc}")
endif()
