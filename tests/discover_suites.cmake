# Run after a test binary is built (see the head of tests/CMakeLists.txt): lists its gtest suites
# and writes one CTest test per suite, each running that suite's cases in one process.
#   EXE: the test binary   OUT: the file to write   PREFIX: put before each suite's name
#   DIR: the working directory   TIMEOUT: seconds the listing may take
#   PROPS: a file that sets `props`, the properties every test gets, and `realtime_suites`, the
#          suites labelled "realtime"
execute_process(COMMAND "${EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${DIR}" TIMEOUT ${TIMEOUT}
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}${err}")
endif()
include("${PROPS}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot, perhaps followed by "  # TypeParam = ...".
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${PREFIX}${suite}.*")
    set(labels "")
    list(FIND realtime_suites "${suite}" at)
    if(NOT at EQUAL -1)
      set(labels " LABELS realtime")
    endif()
    string(APPEND script "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
                         "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${DIR}]==] ${props}${labels})\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
