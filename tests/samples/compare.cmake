# Runs varnel-dump on one sample feed and compares what it prints with the dump kept
# beside the tests. Called as cmake -DDUMP=... -DFORMAT=... -DFEED=... -DEXPECTED=... -P.
# The program's diagnostics are passed on, so that a sanitizer report still fails the test.
execute_process(COMMAND ${DUMP} --format ${FORMAT} ${FEED}
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE diagnostics
                RESULT_VARIABLE status)
if(diagnostics)
    message("${diagnostics}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "varnel-dump exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    get_filename_component(name ${EXPECTED} NAME)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
    message(FATAL_ERROR "output differs from ${EXPECTED}; it is in ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual")
endif()
