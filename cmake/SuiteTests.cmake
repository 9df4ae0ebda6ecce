# CTest runs a test program once for each of its suites, not once for each test.
#
# Under the sanitizers every process start costs a test program some 0.2-0.5 s of processor
# time before its first test (mapping, registering its globals, the leak scan at exit), and
# one process per test made that start most of the test run. A suite's tests share their
# fixture's set-up and are written to run one after another in one program, as GoogleTest
# runs them by default. A suite of more than `kSuiteShardSize` tests is split into shards
# through GoogleTest's own sharding, so that no single entry holds the run up.
#
# Each entry is named <program>.<suite> (or <program>.<suite>.<k>of<n>); its output names
# every test it ran, and `ctest -R` still selects by suite or program.
set(QUENDARA_SUITE_SHARD_SIZE 10)

function(quendara_discover_suites target)
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "TEST_PREFIX=${target}"
      -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      -D "TEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen"
      -D "SHARD_SIZE=${QUENDARA_SUITE_SHARD_SIZE}"
      -D "CTEST_FILE=${listed}"
      -P "${PROJECT_SOURCE_DIR}/cmake/SuiteTestsList.cmake"
    BYPRODUCTS "${listed}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${listed}\")\n"
    "  include(\"${listed}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
