# Run after a test program is linked: lists its suites and writes one CTest entry for each
# (see SuiteTests.cmake). Arguments: TEST_EXECUTABLE, TEST_PREFIX, TEST_WORKING_DIR,
# TEST_ENVIRONMENT, SHARD_SIZE, LONG_SUITES (comma-separated, slowest first), CTEST_FILE.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${result}):\n${listing}\n${errors}")
endif()

# GoogleTest lists "Suite." (perhaps followed by "  # TypeParam = ...") and then each of its
# tests indented by two blanks. Any other line (gtest_main's greeting) is not a suite.
# Brackets would keep CMake from splitting the list; no name the listing needs has any.
string(REGEX REPLACE "[][;]" " " listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND NOT suite STREQUAL "")
    math(EXPR count_${suite} "${count_${suite}} + 1")
  else()
    set(suite "")
  endif()
endforeach()

string(REPLACE "," ";" long_suites "${LONG_SUITES}")
list(LENGTH long_suites long_count)
set(script "")
foreach(suite IN LISTS suites)
  set(count ${count_${suite}})
  if(count EQUAL 0)
    continue()
  endif()
  # A long suite's cost puts it before every other entry (whose cost is at most its number of
  # tests), in the list's order.
  list(FIND long_suites "${TEST_PREFIX}.${suite}" rank)
  math(EXPR shards "(${count} + ${SHARD_SIZE} - 1) / ${SHARD_SIZE}")
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    set(name "${TEST_PREFIX}.${suite}")
    set(environment "${TEST_ENVIRONMENT}")
    set(cost ${count})
    if(shards GREATER 1)
      math(EXPR number "${shard} + 1")
      string(APPEND name ".${number}of${shards}")
      string(APPEND environment ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
      math(EXPR cost "(${count} + ${shards} - 1) / ${shards}")
    endif()
    if(rank GREATER_EQUAL 0)
      math(EXPR cost "100000 + ${long_count} - ${rank}")
    endif()
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
      " ENVIRONMENT [==[${environment}]==] COST ${cost})\n")
  endforeach()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
