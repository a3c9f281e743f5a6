# Runs FUZZER for SECONDS over a fresh copy of the seeds in SEEDS, inside WORK (corpus and any
# crashing input land there, never in the source tree), with the words of DICTIONARY when it
# exists. Fails when libFuzzer reports a finding.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/findings)
file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)
set(words)
if(EXISTS ${DICTIONARY})
  set(words -dict=${DICTIONARY})
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/findings/ ${words} ${WORK}/corpus
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB findings ${WORK}/findings/*)
  message(FATAL_ERROR "${FUZZER} found a fault (status ${status}): ${findings}")
endif()
