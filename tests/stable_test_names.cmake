# Lists a GoogleTest program's tests twice and fails unless both lists are the same bytes and no
# parameter is shown as its raw bytes, which hold addresses that change from run to run (see
# tests/support/named_rows.h). cmake -DPROGRAM=... [-DEMULATOR=...] -DLISTS=PREFIX -P this file;
# the two lists are kept as PREFIX.first and PREFIX.second.
foreach(run first second)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_list_tests
    OUTPUT_VARIABLE ${run} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${status}")
  endif()
  file(WRITE ${LISTS}.${run} "${${run}}")
endforeach()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "Two lists of ${PROGRAM} differ: compare ${LISTS}.first and ${LISTS}.second")
endif()
if(first MATCHES "[^\n]*-byte object <[^\n]*")
  message(FATAL_ERROR "A parameter without a printer, shown as its bytes:\n${CMAKE_MATCH_0}")
endif()
