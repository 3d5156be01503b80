# Runs PROGRAM with ARGS (a ;-list), standard input from INPUT when given, and
# fails unless its standard output equals the file EXPECTED byte for byte.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
if(INPUT)
  execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE ${INPUT}
                  OUTPUT_VARIABLE output RESULT_VARIABLE status)
else()
  execute_process(COMMAND ${PROGRAM} ${arguments} OUTPUT_VARIABLE output RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}.\n--- got:\n${output}\n--- expected:\n${expected}")
endif()
