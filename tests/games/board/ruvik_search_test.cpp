// The Ruvik Chess engine's search: its size in middle-game positions (the figure the reply
// time follows), a clock that runs out, yielding and stopping, the same moves from the same
// seed, the repetition and stalemate rules at the root and the engine's way out of them,
// and the second search at depth 2 when every line loses the computer's king.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/board/ruvik/ruvik_engine.h"
#include "games/board/ruvik_test_boards.h"

namespace ruvik {
namespace {

// Nodes a reply may search. bench/ruvik_engine measures the engine's rate, several million
// nodes a second in an optimised build; at a million a second this many take one second, half
// of what a reply may take.
constexpr long long kNodeBudget = 1'000'000;

bool IsLegalFor(const RuvikEngine& before, const std::string& reply, Side side) {
  const std::optional<Move> m = ParseMove(reply);
  if (!m) return false;
  const std::vector<Move> legal =
      LegalMoves(before.board(), before.castleFlags(), before.userPlaysWhite(), side);
  return std::find(legal.begin(), legal.end(), *m) != legal.end();
}

RuvikEngine EngineAt(shell::RandomSource& random, const TestPosition& p) {
  RuvikEngine engine(random);
  engine.setUserPlaysWhite(p.userWhite);
  engine.EasyEngineCommand("NewGame");
  engine.setPosition(Board(p.text), AllMoved(), p.userToMove);
  return engine;
}

TEST(RuvikSearch, MiddleGameRepliesStayWithinTheNodeBudget) {
  for (const TestPosition& p : MiddleGamePositions()) {
    if (p.userToMove) continue;
    SCOPED_TRACE(p.name);
    shell::RandomSource random(1);
    RuvikEngine engine = EngineAt(random, p);
    const RuvikEngine before = engine;
    const std::string reply = engine.EasyEngineSearch();
    EXPECT_TRUE(IsLegalFor(before, reply, Side::Computer)) << reply;
    EXPECT_FALSE(engine.lastSearch().halted);
    EXPECT_EQ(engine.lastSearch().depthLimit, 4);
    EXPECT_LE(engine.lastSearch().nodes, kNodeBudget);
    EXPECT_GT(engine.lastSearch().nodes, 1000);
  }
}

// The clock is read after each move loop; once the limit has passed, the reply is the best
// root move the search finished, legal, and the board holds just that move.
TEST(RuvikSearch, AClockThatRunsOutEndsTheSearchWithALegalMove) {
  shell::RandomSource random(1);
  RuvikEngine engine = EngineAt(random, MiddleGamePositions().front());
  std::int64_t now = 0;
  int reads = 0;
  engine.setClock([&] {
    ++reads;
    return now += 50;
  });
  const RuvikEngine before = engine;
  const std::string reply = engine.EasyEngineSearch();
  EXPECT_TRUE(engine.lastSearch().halted);
  EXPECT_TRUE(IsLegalFor(before, reply, Side::Computer)) << reply;
  EXPECT_LE(reads, RuvikEngine::kReplyLimitMs / 50 + 2);
  ChessBoard expected = before.board();
  MakeBoardMove(expected, *ParseMove(reply), true, -kQueen);
  EXPECT_EQ(engine.board(), expected);
  EXPECT_TRUE(engine.userToMove());
}

TEST(RuvikSearch, ItYieldsWhileItThinksAndAStopEndsIt) {
  shell::RandomSource random(1);
  RuvikEngine engine = EngineAt(random, MiddleGamePositions().front());
  int yields = 0;
  bool thinkingWhenYielded = false;
  engine.setYield([&] {
    ++yields;
    thinkingWhenYielded = engine.thinking();
  });
  const RuvikEngine before = engine;
  engine.EasyEngineSearch();
  EXPECT_GT(yields, 100);
  EXPECT_TRUE(thinkingWhenYielded);
  EXPECT_FALSE(engine.thinking());

  // The window closing asks the search to stop from inside a yield.
  RuvikEngine stopped = before;
  int stoppedYields = 0;
  stopped.setYield([&] {
    if (++stoppedYields == 3) stopped.stop();
  });
  const std::string reply = stopped.EasyEngineSearch();
  EXPECT_TRUE(stopped.lastSearch().halted);
  EXPECT_EQ(stoppedYields, 3);
  EXPECT_TRUE(IsLegalFor(before, reply, Side::Computer)) << reply;
}

TEST(RuvikSearch, TheSameSeedPlaysTheSameGame) {
  const auto play = [](std::uint32_t seed) {
    shell::RandomSource random(seed);
    RuvikEngine engine(random);
    engine.EasyEngineCommand("NewGame");
    std::vector<std::string> replies;
    for (int move = 0; move < 6 && !engine.status().over(); ++move) {
      const std::vector<Move> legal = LegalMoves(engine.board(), engine.castleFlags(), true, Side::User);
      replies.push_back(engine.EasyEngineCommand(legal[static_cast<std::size_t>(move * 7) % legal.size()].text()));
    }
    return std::pair(replies, PositionText(engine.board()));
  };
  EXPECT_EQ(play(42), play(42));
  EXPECT_EQ(play(1234), play(1234));
}

// In the shuttle the computer's king has one legal move each time, and soon every move it has
// repeats a position seen twice. The engine plays it all the same and never passes.
TEST(RuvikSearch, WithEveryRootMoveRepeatingTheEnginePlaysItsBestLegalMove) {
  shell::RandomSource random(9);
  RuvikEngine engine(random);
  engine.EasyEngineCommand("NewGame");
  const ChessBoard start = Board(kKingShuttle);
  ASSERT_GE(MaterialSum(start), 0);
  engine.setPosition(start, AllMoved(), true);
  bool sawUnfiltered = false;
  for (int round = 0; round < 4; ++round)
    for (const char* rook : {"3141", "4131"}) {
      const ChessBoard before = engine.board();
      const std::string reply = engine.EasyEngineCommand(rook);
      ASSERT_TRUE(ParseMove(reply)) << "round " << round << ": " << reply;
      EXPECT_TRUE(reply == "8878" || reply == "7888") << reply;
      EXPECT_NE(engine.board(), before);
      sawUnfiltered |= !engine.lastSearch().filtered;
    }
  EXPECT_TRUE(sawUnfiltered);
}

const char* kKnightTakesIntoStalemate =
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "0000n000"
    "00R00000"
    "00000000"
    "K0k00000";
// The same with blocked user pawns that keep the user ahead after the knight takes the rook.
const char* kKnightTakesIntoStalemateBehind =
    "00000000"
    "00000000"
    "00000p0p"
    "00000P0P"
    "0000nP0P"
    "00R00P0P"
    "00000P0P"
    "K0k00000";

TEST(RuvikSearch, TheComputerStalematesTheUserOnlyWhenTheUserIsAhead) {
  {
    shell::RandomSource random(2);
    RuvikEngine engine(random);
    engine.setPosition(Board(kKnightTakesIntoStalemate), AllMoved(), false);
    const std::string reply = engine.EasyEngineSearch();
    EXPECT_TRUE(reply == "3141" || reply == "3142") << reply;  // the king steps out of the check
    EXPECT_FALSE(engine.status().over());
  }
  {
    shell::RandomSource random(2);
    RuvikEngine engine(random);
    engine.setPosition(Board(kKnightTakesIntoStalemateBehind), AllMoved(), false);
    EXPECT_EQ(engine.EasyEngineSearch(), "5433");
    // The stalemated user is reported, whatever the material.
    EXPECT_LT(MaterialSum(engine.board()), 0);
    EXPECT_TRUE(engine.status().stalemate);
    EXPECT_EQ(engine.status().text, "Stalemate");
  }
}

TEST(RuvikSearch, WhenEveryLineLosesTheKingItSearchesAgainAtDepthTwo) {
  shell::RandomSource random(4);
  RuvikEngine engine(random);
  engine.setPosition(Board(
                         "k0000000"
                         "00K00000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "0Q000000"),
                     AllMoved(), false);
  EXPECT_EQ(engine.EasyEngineSearch(), "1817");
  EXPECT_EQ(engine.lastSearch().depthLimit, 2);
}

// A root move that leaves the computer's own king attacked is never played, even when the
// pseudo-legal search cannot tell it from the others.
TEST(RuvikSearch, TheEngineNeverPlaysAMoveThatLeavesItsKingAttacked) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    shell::RandomSource random(seed);
    RuvikEngine engine(random);
    // The computer's rook on (5, 7) is pinned to its king: it may only move along its column.
    engine.setPosition(Board(
                           "0000k000"
                           "0000r000"
                           "00000000"
                           "00000000"
                           "00000000"
                           "00000000"
                           "00000000"
                           "0000RK00"),
                       AllMoved(), false);
    const RuvikEngine before = engine;
    const std::string reply = engine.EasyEngineSearch();
    EXPECT_TRUE(IsLegalFor(before, reply, Side::Computer)) << reply;
    EXPECT_FALSE(KingAttacked(engine.board(), Side::Computer)) << reply;
  }
}

}  // namespace
}  // namespace ruvik
