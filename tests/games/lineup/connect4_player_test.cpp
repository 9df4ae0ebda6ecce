// The computer player: it takes a win in one and blocks a loss in one, keeps to its thinking
// time by its clock, leaves the board as it found it, picks at random among equal columns,
// plays the last cells out perfectly, and stops at once when told to.
#include "connect4_perfect_solver.h"
#include "connect4_test_boards.h"
#include "games/lineup/connect4/connect4_player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace connect4 {
using connect4_test::BoardOf;
using connect4_test::DropsOf;
using connect4_test::SteppingClock;

namespace {

// At this step one second of test time takes 10,000 clock readings, so how long a search runs
// depends on how often it reads the clock and not on the machine's speed.
constexpr double kStep = 1e-4;  // seconds the test clock moves on at every reading

// The board comes in by value, so setting the side leaves the caller's copy alone. The clock and
// the random source are new at each call, while the player is the caller's and carries its state
// from one call to the next.
int Choose(Connect4Player& player, Connect4Board board, int side, std::uint32_t seed = 1) {
  board.SetSearchSide(side);
  SteppingClock clock(kStep);
  shell::RandomSource random(seed);
  lineup::SearchHooks hooks;
  hooks.clock = &clock;
  return player.ChooseColumn(board, random, hooks);
}

// DropsOf pays no heed to turns, so the side to move has to be given with the drops.
// BlocksALossInOne uses the same struct, and there `wins` holds the blocking column.
struct WinCase {
  const char* name;
  const char* drops;
  int side;
  std::set<int> wins;
};

TEST(Connect4Player, TakesAWinInOneAtTheFirstDepthAndLooksNoDeeper) {
  // In the second case Yellow has three discs up column 1 and Red has 2, 3 and 4 along the bottom.
  // Red must finish its own line at 5 and not stop to block column 1.
  const WinCase cases[] = {
      {"Yellow across, at either end", "4Y 4R 5Y 5R 6Y 6R", kYellow, {3, 7}},
      {"Red across while Yellow threatens a column", "1Y 2R 1Y 3R 1Y 4R 7Y", kRed, {5}},
      {"Yellow up a column", "3Y 4R 3Y 4R 3Y 5R", kYellow, {3}},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    Connect4Player player;
    const int column = Choose(player, DropsOf(c.drops), c.side);
    EXPECT_TRUE(c.wins.count(column)) << column;
    // With two winning columns both must hold the winning score, not just the one picked.
    for (int win : c.wins) EXPECT_EQ(player.LastRootScore(win), kWinScore);
    EXPECT_EQ(player.DepthReached(), 1);
  }
}

TEST(Connect4Player, BlocksALossInOne) {
  // None of the sides to move has a win of its own here, so the block is the one right answer. In
  // the last case Red holds (1,1), (2,2) and (3,3), and column 4 is three discs high, so Yellow's
  // disc there lands on (4,4).
  const WinCase cases[] = {
      {"Yellow stops Red's column", "4Y 1R 4Y 1R 6Y 1R", kYellow, {1}},
      {"Red stops Yellow's row", "2Y 2R 3Y 3R 5Y 7R", kRed, {4}},
      {"Yellow stops Red's diagonal", "1R 2Y 2R 3Y 3Y 3R 4Y 4R 4Y 5R 7Y", kYellow, {4}},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    Connect4Player player;
    EXPECT_TRUE(c.wins.count(Choose(player, DropsOf(c.drops), c.side)));
  }
}

TEST(Connect4Player, ThinksNoLongerThanItsTimeAndLeavesTheBoardAsItWas) {
  for (int limit : {1, 2, 3, 5}) {
    SCOPED_TRACE(limit);
    Connect4Board board = BoardOf("4435");
    const Connect4Board before = board;
    SteppingClock clock(kStep);
    shell::RandomSource random(3);
    lineup::SearchHooks hooks;
    hooks.clock = &clock;
    Connect4Player player;
    player.TimeLimit = limit;
    const int column = player.ChooseColumn(board, random, hooks);
    EXPECT_GE(column, 1);
    EXPECT_LE(column, kColumns);
    EXPECT_EQ(board, before);  // discs, heights, history and side
    // The search must use up its time and then stop within 0.2 seconds of it, which is 2,000
    // readings of this clock.
    EXPECT_GT(player.SecondsTaken(), limit);
    EXPECT_LE(player.SecondsTaken(), limit + 0.2);
    EXPECT_GT(player.DepthReached(), 3);
  }
}

TEST(Connect4Player, PicksAtRandomAmongColumnsOfTheSameBestScore) {
  // With the middle column full the board is the same seen from either side.
  const Connect4Board board = BoardOf("444444");
  Connect4Player player;
  player.TimeLimit = 5;
  player.DepthLimit = 4;  // the same depth every time, whatever the order the last turn left
  std::set<int> chosen;
  // One player serves all 24 seeds, so only the seed and what the player keeps between turns can
  // change the choice.
  for (std::uint32_t seed = 1; seed <= 24; ++seed) chosen.insert(Choose(player, board, kYellow, seed));
  ASSERT_EQ(chosen.size(), 2u);
  // Column c mirrors 8 - c, so a pair such as 3 and 5 adds up to 8. The set is sorted, so its
  // first and last elements are the two columns.
  EXPECT_EQ(*chosen.begin() + *chosen.rbegin(), 8) << "mirror columns";
  EXPECT_EQ(player.LastRootScore(*chosen.begin()), player.LastRootScore(*chosen.rbegin()));
}

// Random games in which no disc makes a line, up to `discs` discs.
Connect4Board RandomPosition(int discs, std::uint32_t seed) {
  // The random source lives outside the loop, so an attempt that got stuck is followed by a
  // different game and not by the same one again.
  shell::RandomSource random(seed);
  for (;;) {
    Connect4Board board;
    while (board.PieceCount() < discs) {
      int tries = 0, column = 0;
      do column = 1 + random.below(kColumns);
      while (++tries < 50 && (board.ColumnFull(column) || board.WouldMakeFour(column, board.SearchSide())));
      if (tries >= 50) break;
      board.DropDisc(column, board.SearchSide());
    }
    if (board.PieceCount() == discs) return board;
  }
}

// The solver and the player score on different scales, so the tests compare only win, draw or
// loss: 5 gives 1 - 0 = 1 and -3 gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Connect4Player, FromThirtyFiveDiscsOnSearchesTheLastCellsToTheEndInItsFirstDepth) {
  // One solver serves all 42 positions, so its table of 2^23 + 9 eight-byte entries, about 64 MiB,
  // is allocated once and the bounds stored for one position can help the next.
  static connect4_test::PerfectSolver solver;
  for (int discs = 35; discs <= 41; ++discs) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << discs << " discs, seed " << seed);
      Connect4Board board = RandomPosition(discs, seed);
      const auto scores = solver.ColumnScores(connect4_test::BitPosition::From(board));
      // Full columns score kFull, far below any real score. At 41 discs or fewer some column is
      // still free, so the maximum ends on a real score.
      int best = connect4_test::PerfectSolver::kFull;
      for (int c = 1; c <= kColumns; ++c) best = std::max(best, scores[c]);
      Connect4Player player;
      const int column = Choose(player, board, board.SearchSide(), seed);
      EXPECT_EQ(player.DepthReached(), 1);
      // Only the outcome has to match, so a win that takes longer than the solver's best still
      // passes.
      EXPECT_EQ(Sign(scores[column]), Sign(best)) << "column " << column;
      EXPECT_EQ(Sign(player.LastRootScore(column)), Sign(best));
      // A score that is neither 0 nor decisive would be an estimate, meaning that the search had
      // stopped before the end of the game.
      EXPECT_TRUE(player.LastRootScore(column) == 0 || std::abs(player.LastRootScore(column)) > kDecisiveScore);
    }
  }
}

TEST(Connect4Player, TheFortySecondDiscScoresZeroWithoutALineAndAWinWithOne) {
  const std::string drawn = connect4_test::kDrawnGame;
  const std::string won = connect4_test::kWonByTheLastDisc;
  Connect4Player player;
  // The 41 discs before it leave a single free cell, so the choice is forced: column 7 in the
  // drawn game and column 5 in the won one. Yellow begins, so the 42nd disc is Red's.
  const int last = drawn.back() - '0';
  EXPECT_EQ(Choose(player, BoardOf(drawn.substr(0, 41)), kRed), last);
  EXPECT_EQ(player.LastRootScore(last), 0);
  EXPECT_EQ(Choose(player, BoardOf(won.substr(0, 41)), kRed), won.back() - '0');
  EXPECT_EQ(player.LastRootScore(won.back() - '0'), kWinScore);

  Connect4Board full = BoardOf(drawn);
  shell::RandomSource random;
  EXPECT_EQ(player.ChooseColumn(full, random), 0) << "no column is free";
}

TEST(Connect4Player, StopsAtOnceWhenTheWindowCloses) {
  Connect4Board board = BoardOf("44");
  const Connect4Board before = board;
  bool stop = false;
  int yields = 0;
  SteppingClock clock(kStep);
  lineup::SearchHooks hooks;
  hooks.clock = &clock;
  hooks.stop = &stop;
  // The comparison is made first, so `stop` turns true at the 500th yield and stays true at later
  // ones.
  hooks.yield = [&] { stop = ++yields >= 500; };
  Connect4Player player;
  shell::RandomSource random;
  // A stopped search returns 0, as a full board does, so a caller must not take the result for a
  // column without checking.
  EXPECT_EQ(player.ChooseColumn(board, random, hooks), 0);
  EXPECT_GE(yields, 500);
  // After the flag is set at most six more yields are allowed, fewer than one for each column.
  EXPECT_LT(yields, 500 + kColumns);
  EXPECT_LT(player.Nodes(), 1000u);
  // The stop comes in the middle of a line of play, so the discs tried so far must be lifted again
  // on the way out.
  EXPECT_EQ(board, before);
}

}  // namespace

}  // namespace connect4
