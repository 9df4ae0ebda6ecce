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
# The entries that take longest on the cold two-core run, slowest first. On a fresh clone CTest
# knows no times yet and starts the entries with the most tests first, which left a long suite
# of few tests (a whole network match) to start near the end while the other core had nothing
# left; these start before every other entry instead. Later runs order by the times CTest
# keeps. A long suite missing here only starts later; a name that no longer exists does nothing.
set(QUENDARA_LONG_SUITES
  cards_tests.FourPlayers/ServerMatch yamb_tests.YambWindowTest cards_tests.TwoPlayers/ServerMatch
  race_rules_tests.BackgammonMoves cards_tests.FourPlayers/DirectMatch cards_tests.CorvaneAnimationTest
  yamb_tests.YambNetworkTest yamb_tests.YambTestModeTest tiles_rules_tests.NamselDeal
  race_tests.LudoWindowTest cards_tests.TwoPlayers/DirectMatch levels_tests.SokobanPlayTest
  tiles_rules_tests.MahjongDeal logic_rules_tests.KakuroPuzzles cards_tests.CorvaneLoopbackTest
  yamb_tests.YambRecordsTest race_rules_tests.LudoRules race_rules_tests.MonopolyRandomPlay
  net_tests.CardHandsTest tiles_rules_tests.MirratDeal levels_rules_tests.TomsvellLevelsTest
  engine_tests.EngineYields engine_tests.EnginePlay)

function(quendara_discover_suites target)
  # Commas: a list's semicolons would split the argument.
  string(REPLACE ";" "," long_suites "${QUENDARA_LONG_SUITES}")
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "TEST_PREFIX=${target}"
      -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      -D "TEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen"
      -D "SHARD_SIZE=${QUENDARA_SUITE_SHARD_SIZE}"
      -D "LONG_SUITES=${long_suites}"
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
