// The hex board: its geometry and hit test, neighbours by row parity, the mines and their
// counts, regions opened to their numbered edge, marks, and the win and loss.
#include "games/logic/minesweeper/minesweeper_hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "minesweeper_test_support.h"

namespace minesweeper {
namespace {

using minesweeper_test::MinesOf;
using minesweeper_test::Rows;
using minesweeper_test::SideOf;

// A board of that layout (row by row, a character a column), its mines laid.
HexMinesweeper Board(const Rows& rows) {
  // The board is started without mines and then given the ones in the picture, so the tests know
  // each cell's number in advance.
  HexMinesweeper board;
  board.newGame(SideOf(rows), 0);
  board.setMines(MinesOf(rows));
  return board;
}

HexPoint Middle(HexCell cell) {
  const HexPoint at = HexTileOrigin(cell);
  return {at.x + kHexTileWidth / 2, at.y + kHexTileHeight / 2};
}

// A full click: press and release at the middle of the same cell. Only the release's effects are
// returned; those of the press are dropped. marks says whether the right button's cycle includes
// the question mark.
Effects Click(HexMinesweeper& board, HexCell cell, Button button = Button::Left, bool marks = true) {
  const HexPoint at = Middle(cell);
  board.press(button, at.x, at.y);
  return board.release(button, at.x, at.y, marks);
}

// Digits for opened cells, '#' hidden, 'F' a flag, '?' a question mark, 'x' a wrong flag,
// '*' a mine, '!' the mine that was hit.
Rows Shown(const HexMinesweeper& board) {
  static const std::map<int, char> kMarks = {{kHexHidden, '#'},    {kHexFlag, 'F'},       {kHexQuestion, '?'},
                                             {kHexWrongFlag, 'x'}, {kHexMine, '*'},       {kHexHitMine, '!'}};
  // The picture is read by row and then column, while a HexCell holds its column first, so the two
  // are swapped here.
  return minesweeper_test::ShownRows(board.side(), kMarks, [&](int r, int c) { return board.shown({c, r}); });
}

// The lists are compared in order: left, right, above, below, then the two diagonal cells on the
// side the row leans to. Cells off the board are left out: {4, 0} on a side of 5 loses its right,
// upper and both diagonal cells and keeps two.
TEST(MinesweeperHex, NeighboursLeanToTheSideTheirRowIsShiftedTo) {
  const struct {
    HexCell cell;
    std::vector<HexCell> neighbours;
  } cases[] = {
      {{2, 2}, {{1, 2}, {3, 2}, {2, 1}, {2, 3}, {3, 1}, {3, 3}}},  // even rows lie half a cell right
      {{2, 1}, {{1, 1}, {3, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}},  // odd rows half a cell left
      {{0, 1}, {{1, 1}, {0, 0}, {0, 2}}},
      {{0, 0}, {{1, 0}, {0, 1}, {1, 1}}},
      {{4, 0}, {{3, 0}, {4, 1}}},
      {{4, 3}, {{3, 3}, {4, 2}, {4, 4}, {3, 2}, {3, 4}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HexNeighbours(c.cell, 5), c.neighbours) << c.cell.column << ", " << c.cell.row;
}

// Rows are 17 pixels apart and columns 18, with even rows 9 further right. The middle of {3, 2} is
// thus x = 18 + 3 * 18 = 72 and y = 12 + 2 * 17 = 46.
TEST(MinesweeperHex, TheHitTestFindsTheCellUnderThePointAndNoneOffTheBoard) {
  const struct {
    double x, y;
    std::optional<HexCell> cell;
  } cases[] = {
      {18, 12, HexCell{0, 0}}, {9, 29, HexCell{0, 1}},  {72, 46, HexCell{3, 2}}, {150, 12, HexCell{7, 0}},
      {1, 29, HexCell{0, 1}},  {130, 130, HexCell{7, 7}},
      {5, 10, std::nullopt},   // left of the first cell of an even row
      {10, 1, std::nullopt},   // above the first row's band
      {155, 12, std::nullopt}, {60, 144, std::nullopt}, {-4, 29, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(HexHitTest(c.x, c.y, 8), c.cell) << c.x << ", " << c.y;
  for (int side : {8, 13, 20}) {
    // A side of 8 measures 156 by 145, so the points (155, 12) and (60, 144) above lie within the
    // board's area and still hit no cell.
    const HexPoint size = HexBoardSize(side);
    EXPECT_EQ(size.x, 18 * side + 12);
    EXPECT_EQ(size.y, 17 * side + 9);
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c) {
        const HexPoint middle = Middle({c, r});
        // Goes from cell to point and back for each cell, so drawing and hit testing cannot drift
        // apart unnoticed.
        ASSERT_EQ(HexHitTest(middle.x, middle.y, side), (HexCell{c, r}));
        ASSERT_LE(HexTileOrigin({c, r}).x + kHexTileWidth, size.x);
        ASSERT_LE(HexTileOrigin({c, r}).y + kHexTileHeight, size.y);
      }
  }
}

TEST(MinesweeperHex, EveryBoardHoldsItsMinesAndEveryCellCountsItsNeighbours) {
  int firstClickLosses = 0;
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      // The multiplier keeps the seeds of different sides apart: seed 1 with side 8 gives 104737,
      // and seed 2 with side 8 gives 209466.
      shell::RandomSource random(seed * 104729u + static_cast<std::uint32_t>(side));
      HexMinesweeper board(random);
      board.newGame(side, MinesForSide(side));
      int mines = 0;
      for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
          // A mine's value is a marker and not a count, so mines are tallied and left out of the
          // neighbour check.
          if (board.value({c, r}) == kHexMineValue) {
            ++mines;
            continue;
          }
          const std::vector<HexCell> around = HexNeighbours({c, r}, side);
          const auto count = std::count_if(around.begin(), around.end(),
                                           [&](HexCell n) { return board.value(n) == kHexMineValue; });
          ASSERT_EQ(board.value({c, r}), count) << side << " seed " << seed;
        }
      ASSERT_EQ(mines, MinesForSide(side));
      EXPECT_EQ(board.safeHidden(), side * side - mines);
      // The click comes after the counts, since it changes the board. A single board may survive
      // it, so losses are added up over all boards and only the sum is checked.
      Click(board, {side / 2, side / 2});
      firstClickLosses += board.panel().face == kFaceLost ? 1 : 0;
    }
  EXPECT_GT(firstClickLosses, 0) << "nothing keeps the first click off a mine";
}

const Rows kOneMine = {
    "....",
    "....",
    "....",
    "..*.",
};

// The only mine is at column 2, row 3. Being in an odd row it touches {1, 3}, {3, 3}, {2, 2} and
// {1, 2}, and those are the four 1s in the pictures below.
TEST(MinesweeperHex, AZeroRegionOpensToItsNumberedEdgeAndAWinFlagsEveryMine) {
  HexMinesweeper board = Board(kOneMine);
  Click(board, {0, 3}, Button::Right);
  Click(board, {0, 3}, Button::Right);  // a question mark
  Click(board, {2, 3}, Button::Right);
  Click(board, {2, 3}, Button::Right);  // a question mark on the mine
  Click(board, {3, 0}, Button::Right);  // the one flag
  // The opening spreads through the zeros and stops at the numbers. It passes by marked cells,
  // both the flag at {3, 0} and the question mark at {0, 3}.
  EXPECT_TRUE(Click(board, {0, 0}).empty());
  EXPECT_EQ(Shown(board), (Rows{
                              "000F",
                              "0000",
                              "0110",
                              "?1?1",
                          }));
  // The two safe cells still hidden are the marked {3, 0} and {0, 3}; the mine under the other
  // question mark is not counted.
  EXPECT_EQ(board.safeHidden(), 2);
  Click(board, {3, 0}, Button::Right);  // the flag becomes a question mark, opened by the left button
  Click(board, {3, 0});
  EXPECT_TRUE(board.active());
  // Opens the last safe cell. The win turns the mine's question mark into a flag, which brings the
  // flags left from 1 to 0.
  const Effects won = Click(board, {0, 3});
  EXPECT_EQ(won, Effects{shell::WaitingSoundEffect(shell::SND_OVATION)});
  EXPECT_EQ(board.panel().face, kFaceWon);
  EXPECT_EQ(board.panel().flagsLeft, 0);
  EXPECT_FALSE(board.active());
  EXPECT_EQ(Shown(board), (Rows{"0000", "0000", "0110", "01F1"}));
  const int moves = board.panel().moves;
  Click(board, {1, 1});
  EXPECT_EQ(board.panel().moves, moves) << "the board takes no more presses";
}

TEST(MinesweeperHex, ALossShowsTheMinesTheWrongFlagsAndTheHitMineWithoutASound) {
  HexMinesweeper board = Board({
      "*...",
      "....",
      "...*",
      ".*..",
  });
  Click(board, {0, 0}, Button::Right);  // a right flag
  Click(board, {2, 1}, Button::Right);  // a wrong one
  const Effects lost = Click(board, {1, 3});
  EXPECT_TRUE(lost.empty());
  EXPECT_EQ(board.panel().face, kFaceLost);
  EXPECT_FALSE(board.active());
  // The right flag stays F, the wrong one becomes x, the mine without a flag shows as * and the
  // one clicked as !. The other cells remain hidden.
  EXPECT_EQ(Shown(board), (Rows{
                              "F###",
                              "##x#",
                              "###*",
                              "#!##",
                          }));
}

TEST(MinesweeperHex, MarksCycleAndBeepAndOnlyReleasesOnTheBoardDoMore) {
  HexMinesweeper board = Board({"*..", "...", "..."});
  const struct {
    bool marks;
    int tile;
    int flagsLeft;
  } steps[] = {{true, kHexFlag, 0}, {true, kHexQuestion, 1}, {true, kHexHidden, 1},
               {false, kHexFlag, 0}, {false, kHexHidden, 1}};
  // One mine gives one flag. With marks on, the cycle is flag, question mark, hidden; with marks
  // off, the flag goes straight back to hidden. Only the flag uses up the count, so it returns to
  // 1 at the question mark.
  for (const auto& step : steps) {
    Click(board, {1, 1}, Button::Right, step.marks);
    EXPECT_EQ(board.shown({1, 1}), step.tile);
    EXPECT_EQ(board.panel().flagsLeft, step.flagsLeft);
  }
  // Spends the only flag again, so that the next right click elsewhere has none left and beeps.
  Click(board, {1, 1}, Button::Right);
  EXPECT_EQ(Click(board, {2, 2}, Button::Right), Effects{shell::BeepEffect()}) << "no flag left";
  EXPECT_EQ(board.shown({2, 2}), kHexHidden);
  Click(board, {1, 1});
  EXPECT_EQ(board.shown({1, 1}), kHexFlag) << "a flag is never opened";

  // Press and release are sent separately here to see the state in between: the held face and the
  // pressed cell, both cleared by the release.
  const HexPoint middle = Middle({2, 0});
  board.press(Button::Left, middle.x, middle.y);
  EXPECT_EQ(board.panel().face, kFaceHeld);
  EXPECT_EQ(board.pressedCell(), (HexCell{2, 0}));
  const int moves = board.panel().moves;
  // The point (5, 10) is left of the first cell of row 0, so it hits no cell.
  board.release(Button::Left, 5, 10, true);
  EXPECT_EQ(board.panel().face, kFacePlaying);
  EXPECT_FALSE(board.pressedCell());
  EXPECT_EQ(board.shown({2, 0}), kHexHidden) << "a release off the cells opens nothing";
  EXPECT_EQ(board.panel().moves, moves + 1) << "but counts";
  board.press(Button::Left, 5, 10);
  EXPECT_EQ(board.panel().face, kFacePlaying) << "a press off the cells is ignored";
}

}  // namespace
}  // namespace minesweeper
