# Runs one fuzz target for RUNS executions: the seeds are read, what the
# fuzzer adds goes to WORK/corpus (the first corpus directory is the one
# written) and a failing input to WORK/artifacts. WORK/corpus starts empty
# each time, so that a run costs the same however often it ran before.
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -max_len=4096 -timeout=20 -print_final_stats=1
                        -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${rc}); the input that failed is in ${WORK}/artifacts")
endif()
