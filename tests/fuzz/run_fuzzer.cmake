# Runs one fuzz target a bounded number of times on a fresh scratch corpus,
# reading the seeds from their own directory. Any finding fails the test.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -artifact_prefix=${WORK}-crash- "${WORK}" "${SEEDS}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${status}); the input that failed is ${WORK}-crash-*")
endif()
