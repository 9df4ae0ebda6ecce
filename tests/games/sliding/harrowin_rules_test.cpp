// Harrowin's rules: the set-ups of both variants and three skills (always ending, pieces on
// their paths), the lockstep moves with their collision rule, and the two kinds of solve.
#include "games/sliding/harrowin/harrowin_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace harrowin {
namespace {

using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

// An open 20 x 20 board, closed only at its border, with the given red squares.
sliding::WallMaze OpenBoard(const std::vector<MazeCell>& reds = {}) {
  // Cells are numbered from 1 in both directions, and each holds its walls as bits. A corner gets
  // two of them: (1, 1) has up and left.
  sliding::WallMaze m;
  m.resize(kSide, kSide);
  for (int x = 1; x <= kSide; ++x)
    for (int y = 1; y <= kSide; ++y) {
      int walls = 0;
      if (y == 1) walls |= kWallUp;
      if (y == kSide) walls |= kWallDown;
      if (x == 1) walls |= kWallLeft;
      if (x == kSide) walls |= kWallRight;
      m.at(x, y) = walls;
    }
  // The mark is added to the wall bits with OR, so a red square at the border keeps its walls.
  for (const MazeCell& r : reds) m.at(r.x, r.y) |= sliding::kPathMark;
  return m;
}

// Each case is dealt with four seeds, and the counts the game reports are checked against the
// board and the piece list themselves.
TEST(HarrowinRules, EverySetUpEndsWithItsPiecesAndRedSquaresOnTheBoard) {
  struct Case {
    int variant, skill;
    bool reds, obstacles;
    int whites, blacks, redSquares;
  };
  // The last three numbers are the expected whites, blacks and red squares. Without the extra reds
  // the first variant has one red per white, 4 and 4 at skill 2. In the second variant the blacks
  // are there even with obstacles off.
  const Case cases[] = {
      {kAllWhitesOnReds, 1, true, true, 3, 7, 5},   // the default
      {kAllWhitesOnReds, 0, true, true, 2, 10, 3},  {kAllWhitesOnReds, 2, true, true, 4, 4, 7},
      {kAllWhitesOnReds, 2, false, false, 4, 0, 4}, {kVisitAllReds, 0, false, true, 1, 50, 4},
      {kVisitAllReds, 1, true, true, 1, 75, 7},     {kVisitAllReds, 2, true, false, 1, 100, 7},
  };
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      shell::RandomSource random(seed * 17u + static_cast<std::uint32_t>(c.skill * 3 + c.variant));
      HarrowinGame game(random);
      game.options() = {c.variant, c.skill, c.reds, c.obstacles};
      game.newGame();
      // newGame() must return with the maze finished, since the pieces and marks are read straight
      // away.
      ASSERT_TRUE(game.maze().ready);
      EXPECT_EQ(game.whiteCount(), c.whites);
      EXPECT_EQ(game.blackCount(), c.blacks);
      EXPECT_EQ(game.redCount(), c.redSquares);
      EXPECT_EQ(static_cast<int>(game.pieces().size()), c.whites + c.blacks);
      // Counts the marks on the board cell by cell, so that redCount() is not compared with
      // itself.
      int reds = 0;
      for (int x = 1; x <= kSide; ++x)
        for (int y = 1; y <= kSide; ++y) reds += game.red(x, y) ? 1 : 0;
      EXPECT_EQ(reds, c.redSquares);
      std::vector<MazeCell> cells = game.pieces();
      for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(game.maze().inside(cells[i].x, cells[i].y));
        if (!game.white(static_cast<int>(i))) {
          EXPECT_FALSE(cells[i].x == 1 || cells[i].y == 1) << "blacks stay off the first row and column";
          EXPECT_FALSE(game.red(cells[i].x, cells[i].y));
        }
        // Comparing with earlier pieces only covers each pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(cells[i] == cells[j]);
      }
      EXPECT_FALSE(game.busy());
    }
  }
}

TEST(HarrowinRules, ARowAgainstAWallStaysAndARowIntoFreeCellsMovesWhole) {
  // The red square at (1, 1) is away from the white piece in these set-ups, so no solve freezes
  // the keys halfway.
  HarrowinGame game;
  // Three pieces in row 5 with the right border ahead of the first.
  game.setBoard(OpenBoard({{1, 1}}), {{20, 5}, {19, 5}, {18, 5}}, 1);
  // The piece at 20 faces the border, so the one at 19 finds its cell still occupied, and so does
  // the one at 18.
  game.key(kWallRight);
  EXPECT_EQ(game.pieces(), (std::vector<MazeCell>{{20, 5}, {19, 5}, {18, 5}}));
  // Now the piece listed last is in front. It frees 18 for the next piece and that one frees 19,
  // so a move must not depend on the order of the list.
  game.key(kWallLeft);
  EXPECT_EQ(game.pieces(), (std::vector<MazeCell>{{19, 5}, {18, 5}, {17, 5}}));
  // A black piece moves exactly like the white one; two pieces never share a cell.
  game.setBoard(OpenBoard({{1, 1}}), {{5, 5}, {5, 6}, {9, 9}}, 1);
  game.key(kWallDown);
  EXPECT_EQ(game.pieces(), (std::vector<MazeCell>{{5, 6}, {5, 7}, {9, 10}}));
  sliding::WallMaze walled = OpenBoard({{1, 1}});
  // The wall between two cells is stored in both, as down in the upper cell and up in the lower
  // one, so both bits are set.
  walled.at(5, 8) |= kWallDown;
  walled.at(5, 9) |= kWallUp;
  game.setBoard(walled, {{5, 6}, {5, 7}, {5, 8}}, 1);
  game.key(kWallDown);  // the front piece stands at a wall: the whole column stays
  EXPECT_EQ(game.pieces(), (std::vector<MazeCell>{{5, 6}, {5, 7}, {5, 8}}));
}

// A crowded board of one white and 100 black pieces on 400 cells takes random arrows, and after
// each press no piece may be outside or share a cell.
TEST(HarrowinRules, PiecesNeverLeaveTheBoard) {
  shell::RandomSource random(3);
  HarrowinGame game(random);
  game.options().variant = kVisitAllReds;
  game.options().skill = 2;
  game.newGame();
  // The keys have a random source of their own, so the sequence of presses does not depend on how
  // many numbers the deal used up.
  shell::RandomSource keys(11);
  const int directions[] = {kWallUp, kWallDown, kWallLeft, kWallRight};
  // Stops at a solve, because further presses would move nothing and test nothing.
  for (int press = 0; press < 400 && !game.solved(); ++press) {
    game.key(directions[keys.below(4)]);
    std::vector<MazeCell> cells = game.pieces();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      ASSERT_TRUE(game.maze().inside(cells[i].x, cells[i].y));
      for (std::size_t j = 0; j < i; ++j) ASSERT_FALSE(cells[i] == cells[j]);
    }
  }
}

TEST(HarrowinRules, TheFirstVariantIsSolvedWithAWhitePieceOnEveryRedSquareOfAny) {
  HarrowinGame game;
  // The last argument is the number of whites, which come first in the list. Both step right, onto
  // (4, 3) and (8, 3). The red at (12, 12) stays uncovered, which must not prevent the solve.
  game.setBoard(OpenBoard({{4, 3}, {8, 3}, {12, 12}}), {{3, 3}, {7, 3}, {15, 15}}, 2);
  const Effects effects = game.key(kWallRight);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(effects, (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  const std::vector<MazeCell> frozen = game.pieces();
  game.key(kWallLeft);
  EXPECT_EQ(game.pieces(), frozen) << "the solve freezes the keys";
}

TEST(HarrowinRules, TheSecondVariantTakesEachRedSquareWithASoundUntilTheLast) {
  HarrowinGame game;
  game.options().variant = kVisitAllReds;
  game.setBoard(OpenBoard({{4, 3}, {5, 3}}), {{3, 3}, {10, 10}}, 1);
  // The white piece steps onto (4, 3), which takes that square: its mark goes and the count falls
  // from 2 to 1.
  EXPECT_EQ(game.key(kWallRight), (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.redCount(), 1);
  EXPECT_FALSE(game.red(4, 3));
  const Effects last = game.key(kWallRight);
  EXPECT_TRUE(game.solved());
  // Taking the last red square returns one effect more than the two of a solve in the first
  // variant.
  EXPECT_EQ(last.size(), 3u);
}

}  // namespace
}  // namespace harrowin
