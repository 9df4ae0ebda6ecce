// Gorvenna's boards: generated signs zero every line, any signs that do so solve, and clicks
// change only the signs of a board still in play.
#include "games/logic/gorvenna/gorvenna_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gorvenna {
namespace {

// Checks the board rules without a window, on boards that are either generated from seeded random
// sources or laid out from a fixture whose answers are known. A board holds two interleaved digit
// grids, four by four and five by five, which share their signs, so one sign can count in a small
// line and in a large one. ClickTo plays a set of signs onto an empty board, and the tests then
// look at the returned effects, the signs and whether the board is finished.
bool Has(const Effects& effects, const shell::Effect& e) {
  return std::find(effects.begin(), effects.end(), e) != effects.end();
}

// Must run straight after a deal and before a click, since it expects the player's signs to be
// empty. It checks the answer through Solves and again through the sums, so the two cannot
// disagree unnoticed.
void ExpectSoundBoard(const GorvennaGame& game) {
  const Digits& d = game.digits();
  EXPECT_TRUE(Solves(d, game.solution()));
  for (int sum : LineSums(d, game.solution())) EXPECT_EQ(sum, 0);
  for (const auto& column : d.small)
    for (int digit : column) EXPECT_TRUE(digit >= 0 && digit <= 9) << digit;
  for (const auto& column : d.large)
    for (int digit : column) EXPECT_TRUE(digit >= 0 && digit <= 9) << digit;
  EXPECT_EQ(game.signs(), Signs{}) << "the player starts with every sign empty";
  EXPECT_FALSE(game.finished());
}

TEST(GorvennaBoard, GeneratedSignsZeroAllFourteenSumsOverAThousandBoards) {
  shell::RandomSource random(11);
  GorvennaGame game(random);
  int mostAttempts = 0;
  for (int board = 0; board < 1000; ++board) {
    const Effects effects = game.newGame();
    SCOPED_TRACE(board);
    EXPECT_EQ(effects, Effects{shell::CaptionEffect("")});
    ExpectSoundBoard(game);
    mostAttempts = std::max(mostAttempts, game.smallGridAttempts());
    // Stops at the first bad board, so that one broken rule does not fill the output with a
    // thousand repeats.
    if (HasFailure()) return;
  }
  // A count that reached the limit could mean that the draws ran out, so the maximum has to stay
  // strictly below it.
  EXPECT_LT(mostAttempts, kSmallGridAttempts) << "the draws found a grid every time";
}

TEST(GorvennaBoard, TheKeptSmallGridStandsInWhenNoDrawIsAccepted) {
  shell::RandomSource random(5);
  GorvennaGame game(random);
  // With no draws allowed, the kept grid has to serve from the first board on, and it must meet
  // the same rules as a drawn one.
  game.setSmallGridAttempts(0);
  for (int board = 0; board < 20; ++board) {
    game.newGame();
    ExpectSoundBoard(game);
  }
}

// A board with two sign sets that zero every line: they differ at the sign before a 0.
Digits FixtureDigits() {
  Digits d;
  // The outer index is the column and the inner one the row. The first small column reads 7, 5, 1,
  // 1 and its three signs are all minus: 7 - 5 - 1 - 1 = 0.
  d.small = {{{7, 5, 1, 1}, {5, 0, 3, 2}, {6, 4, 7, 3}, {6, 1, 3, 4}}};
  d.large = {{{0, 1, 9, 9, 0}, {1, 7, 0, 1, 9}, {9, 0, 3, 2, 4}, {1, 1, 5, 1, 4}, {0, 5, 1, 5, 0}}};
  return d;
}
Signs FixtureSolution() {
  Signs s;
  s.p = {{{-1, -1, -1}, {1, -1, -1}, {1, -1, -1}, {1, -1, -1}}};
  s.q = {{{1, 1, 1, -1}, {-1, -1, -1, -1}, {-1, -1, 1, 1}}};
  return s;
}
Signs FixtureOtherSolution() {
  Signs s = FixtureSolution();
  // This sign stands before a 0 in both of its lines, so turning it to minus changes neither sum:
  // the small column 5 + 0 - 3 - 2 and the large row 1 - 7 + 0 + 1 + 5 are zero either way.
  s.p[1][0] = kMinus;
  return s;
}

// Clicks every sign cell from empty to the wanted sign, but the cell skipped.
Effects ClickTo(GorvennaGame& game, const Signs& want, int skipX = -1, int skipY = -1) {
  // Holds the latest click's effects; after the loop these are the ones that carry the win, if
  // there was one.
  Effects last;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const CellKind kind = KindAt(x, y);
      if ((kind != CellKind::SignP && kind != CellKind::SignQ) || (x == skipX && y == skipY)) continue;
      const int sign = SignAt(want, x, y);
      // A sign steps from empty to plus to minus, so a plus takes one click and a minus two. The
      // count is right only for a cell that starts empty.
      for (int clicks = sign == kPlus ? 1 : 2; clicks > 0; --clicks) last = game.click(x, y);
    }
  return last;
}

TEST(GorvennaPlay, AnySignsThatZeroTheSumsSolveNotOnlyTheGeneratedOnes) {
  ASSERT_NE(FixtureSolution(), FixtureOtherSolution());
  for (const Signs& want : {FixtureSolution(), FixtureOtherSolution()}) {
    GorvennaGame game;
    game.layOut(FixtureDigits(), FixtureSolution());
    const Effects last = ClickTo(game, want);
    EXPECT_EQ(game.signs(), want);
    EXPECT_TRUE(game.finished());
    EXPECT_TRUE(Has(last, shell::CaptionEffect(":-)")));
    EXPECT_TRUE(Has(last, shell::WaitingSoundEffect(shell::SND_OVATION)));
  }
}

TEST(GorvennaPlay, ThreeClicksEmptyASignAndAnEmptySignNeverSolves) {
  GorvennaGame game;
  game.layOut(FixtureDigits(), FixtureSolution());
  for (int sign : {kPlus, kMinus, kNoSign}) {
    EXPECT_EQ(game.click(2, 5), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
    EXPECT_EQ(game.signAt(2, 5), sign);
  }
  EXPECT_EQ(game.signs(), Signs{});

  // P(0, 0) is a minus: left empty, every sum is still zero, as an empty sign subtracts.
  ASSERT_EQ(FixtureSolution().p[0][0], kMinus);
  ClickTo(game, FixtureSolution(), 1, 2);
  for (int sum : LineSums(game.digits(), game.signs())) EXPECT_EQ(sum, 0);
  EXPECT_FALSE(game.finished());
  // Cell (1, 2) holds P(0, 0). One click makes it a plus, and the first small column becomes 7 + 5
  // - 1 - 1 = 10; the second makes it a minus, and the board is solved.
  game.click(1, 2);
  EXPECT_FALSE(game.finished()) << "a plus there unbalances its lines";
  EXPECT_TRUE(Has(game.click(1, 2), shell::CaptionEffect(":-)")));
}

TEST(GorvennaPlay, OnlySignCellsOfABoardInPlayTakeClicks) {
  struct Case {
    int x, y;
    CellKind kind;
  } cases[] = {
      {1, 1, CellKind::SmallDigit}, {7, 5, CellKind::SmallDigit}, {2, 2, CellKind::LargeDigit},
      {0, 4, CellKind::LargeDigit}, {8, 6, CellKind::LargeDigit}, {0, 0, CellKind::Corner},
      {8, 8, CellKind::Corner},     {1, 0, CellKind::Gap},        {0, 3, CellKind::Gap},
      {8, 7, CellKind::Gap},        {5, 8, CellKind::Gap},        {-1, 3, CellKind::Gap},       // off the board
      {9, 3, CellKind::Gap},
  };
  GorvennaGame game;
  game.layOut(FixtureDigits(), FixtureSolution());
  for (const Case& c : cases) {
    // KindAt is asked only about columns on the board, while click must also accept the columns -1
    // and 9 and do nothing.
    if (c.x >= 0 && c.x < kSide) {
      EXPECT_EQ(KindAt(c.x, c.y), c.kind) << c.x << "," << c.y;
    }
    EXPECT_EQ(game.click(c.x, c.y), Effects{}) << c.x << "," << c.y;
  }
  EXPECT_EQ(game.signs(), Signs{});
  EXPECT_EQ(KindAt(1, 2), CellKind::SignP);
  EXPECT_EQ(KindAt(2, 1), CellKind::SignQ);

  ClickTo(game, FixtureOtherSolution());
  ASSERT_TRUE(game.finished());
  EXPECT_EQ(game.click(1, 2), Effects{}) << "a finished board";
  EXPECT_EQ(game.signs(), FixtureOtherSolution());
}

TEST(GorvennaPlay, SolutionShowsTheGeneratedSignsOnceAndNeverAfterASolve) {
  GorvennaGame game;
  game.layOut(FixtureDigits(), FixtureSolution());
  // Leaves a sign of the player's on the board, which the solution must overwrite.
  game.click(3, 2);
  EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("Solution")});
  EXPECT_EQ(game.signs(), FixtureSolution());
  EXPECT_TRUE(game.finished());
  EXPECT_EQ(game.showSolution(), Effects{});
  EXPECT_EQ(game.click(3, 2), Effects{});

  // Laying the board out again puts it back in play with its signs empty, which ClickTo needs for
  // its click counts.
  game.layOut(FixtureDigits(), FixtureSolution());
  ClickTo(game, FixtureOtherSolution());
  ASSERT_TRUE(game.finished());
  EXPECT_EQ(game.showSolution(), Effects{});
  EXPECT_EQ(game.signs(), FixtureOtherSolution()) << "the player's own solution stays";
}

}  // namespace
}  // namespace gorvenna
