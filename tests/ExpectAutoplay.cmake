# Runs PROGRAM with --autoplay --days DAYS --seed SEED (and EXTRA) on a fresh DATA_DIR and
# fails unless it exits 0, logs no error line and leaves "TotalDays" = DAYS in the store.
file(REMOVE_RECURSE ${DATA_DIR})
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(
  COMMAND ${PROGRAM} --autoplay --days ${DAYS} --seed ${SEED} --data-dir ${DATA_DIR} --log-levels ${extra}
  RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_QUIET)
string(REGEX MATCHALL "(^|\n)E [^\n]*" errors "${log}")
if(NOT status EQUAL 0 OR errors)
  message(FATAL_ERROR "exit status ${status}; error lines: ${errors}")
endif()
file(READ ${DATA_DIR}/settings.json stored)
string(JSON days ERROR_VARIABLE missing GET "${stored}" TotalDays)
if(missing OR NOT days EQUAL DAYS)
  message(FATAL_ERROR "TotalDays is '${days}', not ${DAYS}: ${stored}")
endif()
