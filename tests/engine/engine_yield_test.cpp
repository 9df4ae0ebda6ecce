// Every command the Omble Chess window sends keeps the window answering: the engine yields
// after a bounded amount of work, whatever the command. The work is counted rather than
// timed, so that these tests hold on any machine; bench/chess_engine.cpp prints the
// processor time between yields on this one.
#include "engine/chess/search.h"
#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace enginetest;

// Memory cleared or given back between two yields at most (a new table's memory costs nothing
// until a search stores in it).
constexpr std::size_t kTableBytesPerYield = 64 << 10;

// A table asked to fit a size holds the largest power of two of entries that fits in it.
constexpr std::size_t TableOf(std::size_t entries) { return entries * sizeof(chess::TableEntry); }

constexpr char kBusyMiddleGame[] =
    "setboard r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

TEST(EngineYields, TheWindowsTableCommandsYieldForEveryFewPagesThroughTheLibrary) {
  int yields = 0;
  SetYieldHook([&] { ++yields; });
  TakeOutput();  // loads the library and makes its engine
  // The menu's largest resources setting, a bigger table, a new game on it, and the small
  // tables the window leaves behind. Each resize gives back the old table; each new game
  // clears the table.
  const struct {
    std::vector<std::string> lines;
    std::size_t bytes;  // the memory the command goes through
  } commands[] = {
      {{"mt = 2", "adaptive 80M 4M 256M 1M 64M", "phash 64M"}, TableOf(std::size_t{1} << 20)},  // the 16M default
      {{"hash 256M"}, TableOf(std::size_t{1} << 22)},                                           // the 64M table
      {{"new"}, TableOf(std::size_t{1} << 24)},
      {{"mt = 1", "hash 64K", "hashp 64K", "phash 64K"}, TableOf(std::size_t{1} << 24)},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.lines[1 % c.lines.size()]);
    yields = 0;
    Send(c.lines);
    EXPECT_GE(yields, static_cast<int>(c.bytes / kTableBytesPerYield) - 2);
  }
  SetYieldHook({});
  EXPECT_EQ(TakeOutput(), "");
}

TEST(EngineYields, ASearchAtEveryLevelOfTheMenuYieldsAtTheFirstLookPastTheInterval) {
  // The twenty levels: strengths 20 to 60 at 0.2 s, 60 to 100 at 0.5 s, then full strength
  // at 1 to 10 s. Here the engine's clock runs on its work, 4 ms for every look
  // at it, so even level 20 ends soon.
  const auto perPoll = std::chrono::milliseconds(4);
  const std::uint64_t maxNodes =
      chess::kPollNodes * static_cast<std::uint64_t>(chess::kYieldInterval / perPoll + 1);
  for (int item = 0; item < 20; ++item) {
    const int strength = item <= 4 ? 10 * item + 20 : item <= 9 ? 10 * item + 10 : 100;
    const int tenths = item <= 4 ? 2 : item <= 9 ? 5 : 10 * item - 90;
    SCOPED_TRACE("level " + std::to_string(item + 1));
    ClockedEngine engine(perPoll);
    std::vector<std::uint64_t> nodesAt;
    engine.onYield = [&] { nodesAt.push_back(engine.session.SearchedNodes()); };
    engine.Send({"skill " + std::to_string(strength) + " " + std::to_string(tenths) + " 1",
                 kBusyMiddleGame, "go"});
    ASSERT_TRUE(ReadMoveLine(engine.TakeOutput()).found);
    nodesAt.push_back(engine.session.LastSearch().nodes);
    ASSERT_GE(nodesAt.size(), 2u);
    // The first yields belong to growing the table, before the search counts nodes.
    for (std::size_t i = 1; i < nodesAt.size(); ++i)
      ASSERT_LE(nodesAt[i] - std::min(nodesAt[i - 1], nodesAt[i]), maxNodes) << "yield " << i;
  }
}

}  // namespace
