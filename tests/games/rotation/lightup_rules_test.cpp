// Light Up's rules without a window: how far a light shines, the counts a light keeps, the
// win test's three conditions, blocks per size, and every made puzzle's arrangement passing
// the win test on every size over many seeds, with Retry bringing back the blocks alone.
#include "games/rotation/lightup/lightup_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lightup {
namespace {

// A board from rows of text: '0' to '4' a numbered block, '*' a light, '.' an empty cell.
LightBoard FromRows(const std::vector<std::string>& rows) {
  // The number of rows gives the side, so each row must have at least that many characters.
  LightBoard board = EmptyBoard(static_cast<int>(rows.size()));
  for (int r = 0; r < board.side; ++r)
    for (int c = 0; c < board.side; ++c) {
      const char code = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (code >= '0' && code <= '4') {
        // Both flags are set, because a block and its number are recorded separately. The value
        // comes from the character's distance to '0', so '3' stores 3.
        board.cellFlags[board.at(r, c)] = kBlock | kNumbered;
        board.cellValue[board.at(r, c)] = static_cast<std::int16_t>(code - '0');
      }
    }
  // Lights need a second pass: SetLight shines along the row and column until a block, so blocks
  // further down must already be in place or the light would be counted beyond them.
  for (int r = 0; r < board.side; ++r)
    for (int c = 0; c < board.side; ++c)
      if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '*') SetLight(board, r, c, true);
  return board;
}

TEST(LightUpSpan, ALightReachesItsRowAndColumnUpToTheNextBlockOrTheEdge) {
  const LightBoard board = FromRows({"....",
                                     ".1..",
                                     "....",
                                     "...."});
  // The light's own cell comes first and only once, then the row, then the column. Leftwards the
  // span stops at (1, 2), because (1, 1) is a block.
  const std::vector<Cell> span = LightSpan(board, 1, 3);
  EXPECT_EQ(span, (std::vector<Cell>{{1, 3}, {1, 2}, {0, 3}, {2, 3}, {3, 3}}));
  // The order is part of what is checked: above, below, left, right, with cells off the board left
  // out. A corner keeps two of the four.
  EXPECT_EQ(ListNeighbours(4, 0, 0), (std::vector<Cell>{{1, 0}, {0, 1}}));
  EXPECT_EQ(ListNeighbours(4, 2, 1), (std::vector<Cell>{{1, 1}, {3, 1}, {2, 0}, {2, 2}}));
}

TEST(LightUpLights, PlacingAndTakingALightKeepsEveryCountAndABlockTakesNone) {
  LightBoard board = FromRows({"....",
                               ".1..",
                               "....",
                               "...."});
  // A copy for comparing whole boards, so that leftover counts or flags show up as well as a wrong
  // number of lights.
  const LightBoard empty = board;
  EXPECT_FALSE(ToggleCell(board, 1, 1));
  EXPECT_EQ(board, empty);
  ASSERT_TRUE(ToggleCell(board, 1, 3));
  EXPECT_EQ(board.lightCount, 1);
  // The value of an open cell is the number of lights that reach it, whereas a block's value is
  // its printed number.
  EXPECT_EQ(board.cellValue[board.at(1, 3)], 1) << "a light counts itself once";
  EXPECT_EQ(board.cellValue[board.at(1, 0)], 0) << "the block stops it";
  EXPECT_EQ(board.cellValue[board.at(3, 3)], 1);
  ASSERT_TRUE(ToggleCell(board, 3, 3));
  // The lights at (1, 3) and (3, 3) share a column with no block between. Each reaches the other's
  // cell, whose value becomes 2, and that is how two lights in sight of each other can be told.
  EXPECT_FALSE(LightsApart(board));
  EXPECT_EQ(board.cellValue[board.at(1, 3)], 2);
  ToggleCell(board, 3, 3);
  ToggleCell(board, 1, 3);
  EXPECT_EQ(board, empty);
}

TEST(LightUpWin, EveryCellLitEveryNumberMetAndNoLightOnAnother) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    bool litUp;
  };
  // In the solved board the block at (1, 1) touches one light, at (0, 1), and so meets its number
  // 1. Without the light at (3, 2), cells (3, 1) and (3, 2) stay dark. The last row shows that the
  // test judges the rules and not one stored arrangement.
  const Case cases[] = {
      {"solved", {".*..", ".1.*", "*...", "..*."}, true},
      {"a cell left dark", {".*..", ".1.*", "*...", "...."}, false},
      {"two lights in one row", {".*..", ".1.*", "*.*.", "..*."}, false},
      {"a number not met", {".*..", ".2.*", "*...", "..*."}, false},
      {"another arrangement counts too", {"*...", ".1*.", "...*", ".*.."}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsLitUp(FromRows(c.rows)), c.litUp);
  }
}

TEST(LightUpGenerator, BlocksAQuarterOfTheCells) {
  // A quarter of side times side, rounded down: side 5 has 25 cells and gets 6, side 7 has 49 and
  // gets 12. The table needs an entry for each side in the range, beginning with the smallest.
  const int expected[] = {4, 6, 9, 12, 16, 20, 25};
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    EXPECT_EQ(BlockCount(side), expected[side - kSmallestSide]) << side;
}

int Count(const LightBoard& board, std::int16_t flag) {
  int count = 0;
  // The flag is tested by its bit, because a cell can carry several, as a numbered block does.
  for (int i = 0; i < board.side * board.side; ++i) count += (board.cellFlags[static_cast<std::size_t>(i)] & flag) != 0;
  return count;
}

TEST(LightUpGenerator, EveryMadeArrangementIsASolutionAndRetryKeepsTheBlocksAlone) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE(testing::Message() << side << " x " << side << ", seed " << seed);
      shell::RandomSource random(seed);
      LightUpGame game(random);
      game.setSide(side);
      game.newGame();
      const LightBoard& solution = game.solutionBoard();
      ASSERT_EQ(solution.side, side);
      ASSERT_TRUE(IsLitUp(solution));
      EXPECT_GE(solution.lightCount, side);
      // At least this many, not exactly: a made board may end up with more blocks than BlockCount
      // asks for.
      EXPECT_GE(Count(solution, kBlock), BlockCount(side));
      EXPECT_EQ(Count(solution, kNumbered), Count(solution, kBlock)) << "every block numbered";
      const LightBoard& start = game.board();
      EXPECT_EQ(start.lightCount, 0);
      EXPECT_EQ(Count(start, kLight), 0);
      for (int i = 0; i < side * side; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        // The start is the solution without its lights: the light bit is cleared and the other
        // flags stay.
        EXPECT_EQ(start.cellFlags[cell], solution.cellFlags[cell] & ~kLight);
        // Blocks keep their numbers, while open cells must be back at 0, since no light reaches
        // them yet.
        EXPECT_EQ(start.cellValue[cell], (solution.cellFlags[cell] & kBlock) ? solution.cellValue[cell] : 0);
      }
    }
}

TEST(LightUpGenerator, ADrawThatFallsShortIsDrawnAgainOrMended) {
  // Small boards: some seeds' first draw leaves cells dark or too few lights.
  int shortDraws = 0;
  // Stops after three short draws to save time; the limit on seeds bounds the search.
  for (std::uint32_t seed = 1; seed <= 3000 && shortDraws < 3; ++seed) {
    // Two sources with the same seed: one lets the test see the plain first draw, the other gives
    // GenerateBoard the same sequence of random numbers from its beginning.
    shell::RandomSource draw(seed), generate(seed);
    const LightBoard first = DrawBoard(4, draw);
    if (IsLitUp(first) && first.lightCount >= 4) continue;
    ++shortDraws;
    EXPECT_TRUE(IsLitUp(GenerateBoard(4, generate))) << seed;
    const LightBoard mended = MendBoard(first);
    EXPECT_TRUE(IsLitUp(mended)) << seed;
    // Mending has to light the board without adding or removing lights, so a draw with too few
    // lights still has too few afterwards.
    EXPECT_EQ(mended.lightCount, first.lightCount) << seed;
  }
  // Without this check the test would pass even if no seed gave a short draw and the mending were
  // never tried.
  EXPECT_GT(shortDraws, 0);
}

TEST(LightUpGame, ClicksPlaceAndTakeLightsUntilSolvedThenTheBoardIsFrozen) {
  LightUpGame game;
  game.setPuzzle(FromRows({".*..", ".1.*", "*...", "..*."}));
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.click(1, 1), Effects{}) << "a block";
  EXPECT_EQ(game.moves(), 0);
  EXPECT_FALSE(game.optionsEnabled()) << "any click closes the options";
  // Row 4 lies just past a board of side 4, whose rows run from 0 to 3.
  EXPECT_EQ(game.click(4, 0), Effects{}) << "the outer line";
  EXPECT_EQ(game.click(0, 0), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  // Taking a light away is a move too. These two clicks and the four that solve the puzzle make
  // the 6 in the caption, while the clicks on the block and the outer line count nothing.
  EXPECT_EQ(game.click(0, 0), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}) << "a light taken away";
  EXPECT_EQ(game.board().lightCount, 0);
  game.click(0, 1);
  game.click(1, 3);
  game.click(2, 0);
  // The winning click reports the caption and the ovation in place of the usual click sound.
  const Effects solved = game.click(3, 2);
  EXPECT_EQ(solved, (Effects{shell::CaptionEffect("M 6 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.click(0, 0), Effects{});
  EXPECT_EQ(game.board().lightCount, 4);

  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.board(), game.startBoard());
  EXPECT_EQ(game.moves(), 0);
  EXPECT_TRUE(game.optionsEnabled());
}

TEST(LightUpGame, TheSolutionShowsTheArrangementAndTakesNoClicksUntilRetry) {
  LightUpGame game;
  game.setSide(5);
  game.newGame();
  // A light is placed first, so the solution has to replace a board already in play.
  game.click(0, 0);
  EXPECT_EQ(game.solution(), Effects{shell::CaptionEffect("Solution")});
  EXPECT_EQ(game.board(), game.solutionBoard());
  EXPECT_EQ(game.click(2, 2), Effects{});
  EXPECT_EQ(game.board(), game.solutionBoard());
  // Retry is the way back from the shown solution: it takes the lights off and lets the board
  // accept clicks again.
  game.retry();
  EXPECT_TRUE(game.takesClicks());
  EXPECT_EQ(game.board().lightCount, 0);
}

}  // namespace
}  // namespace lightup
