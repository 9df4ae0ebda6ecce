// The Connect Four board: discs fall onto their column, lines of four or more in every
// direction, lifting a disc undoes its drop, and the cells a winning disc flashes.
#include "connect4_test_boards.h"
#include "games/lineup/connect4/connect4_board.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace connect4 {
using connect4_test::BoardOf;
using connect4_test::DropsOf;

namespace {

int LastColumn(const Connect4Board& board) { return board.MoveHistory(board.PieceCount()); }
bool LastMakesFour(const Connect4Board& board) {
  return board.MakesFour(LastColumn(board), board.ColumnHeight(LastColumn(board)));
}

struct LineCase {
  const char* name;
  const char* drops;  // the last disc is the one tested
  bool four;
};

TEST(Connect4Board, TheLastDiscMakesALineOnlyWithFourOrMoreOfItsColour) {
  const LineCase cases[] = {
      {"four up a column", "1Y 1Y 1Y 1Y", true},
      {"four at the top of a full column", "1R 1R 1Y 1Y 1Y 1Y", true},
      {"three up a column", "1R 1Y 1Y 1Y", false},
      {"three across", "1Y 2Y 3Y", false},
      {"four across", "1Y 2Y 3Y 4Y", true},
      {"five across joining two runs", "1Y 2Y 4Y 5Y 3Y", true},
      {"rising diagonal", "1Y 2R 2Y 3R 3R 3Y 4R 4R 4R 4Y", true},
      {"falling diagonal", "7Y 6R 6Y 5R 5R 5Y 4R 4R 4R 4Y", true},
      {"diagonal broken by the other colour", "1Y 2R 2Y 3R 3R 3R 4R 4R 4R 4Y", false},
      {"across broken by the other colour", "1Y 2Y 3R 4Y 5Y", false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Connect4Board board = DropsOf(c.drops);
    EXPECT_EQ(LastMakesFour(board), c.four);
  }
}

TEST(Connect4Board, DropsFallOntoTheColumnAndLiftsUndoThem) {
  Connect4Board board = BoardOf("4435");
  EXPECT_EQ(board.ColumnHeight(4), 2);
  EXPECT_EQ(board.At(4, 1), kYellow);
  EXPECT_EQ(board.At(4, 2), kRed);
  EXPECT_EQ(board.At(3, 1), kYellow);
  EXPECT_EQ(board.PieceCount(), 4);
  EXPECT_EQ(board.MoveHistory(3), 3);
  EXPECT_EQ(board.SearchSide(), kYellow);
  for (int i = 4; i >= 1; --i) EXPECT_TRUE(board.LiftDisc(board.MoveHistory(i)));
  Connect4Board empty;
  EXPECT_EQ(board, empty);
  EXPECT_FALSE(board.LiftDisc(4));

  // A full column, or none, takes no disc and changes nothing.
  Connect4Board full = BoardOf("444444");
  const Connect4Board before = full;
  EXPECT_FALSE(full.DropDisc(4, kYellow));
  EXPECT_FALSE(full.DropDisc(0, kYellow));
  EXPECT_FALSE(full.DropDisc(8, kRed));
  EXPECT_EQ(full, before);
  EXPECT_TRUE(full.ColumnFull(4));
  EXPECT_FALSE(full.WouldMakeFour(4, kYellow));
}

TEST(Connect4Board, WouldMakeFourLooksAtTheCellOnTopOfTheColumn) {
  const Connect4Board board = DropsOf("1Y 2Y 3Y 5R 5R 5R");
  EXPECT_TRUE(board.WouldMakeFour(4, kYellow));
  EXPECT_FALSE(board.WouldMakeFour(4, kRed));
  EXPECT_TRUE(board.WouldMakeFour(5, kRed));
  EXPECT_FALSE(board.WouldMakeFour(6, kYellow));
  EXPECT_EQ(board.At(4, 1), kEmpty);
}

bool Has(const std::vector<Cell>& cells, Cell cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

TEST(Connect4Board, AWinningDiscFlashesEveryLineThroughIt) {
  // Yellow's disc at column 4, row 4 completes a row across and a rising diagonal at once.
  const Connect4Board both = DropsOf("1Y 2R 2Y 3R 3R 3Y 4R 4R 4R 5R 5R 5R 6R 6R 6R 7R 7R 7R 5Y 6Y 7Y 4Y");
  const std::vector<Cell> cells = both.FourCells(4);
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front(), (Cell{4, 4}));
  EXPECT_EQ(cells.size(), 7u);
  for (Cell c : {Cell{1, 1}, Cell{2, 2}, Cell{3, 3}, Cell{5, 4}, Cell{6, 4}, Cell{7, 4}}) EXPECT_TRUE(Has(cells, c));

  // Up a column only the disc and the three below it flash, however many match.
  const std::vector<Cell> column = DropsOf("1Y 1Y 1Y 1Y 1Y").FourCells(1);
  EXPECT_EQ(column, (std::vector<Cell>{{1, 5}, {1, 4}, {1, 3}, {1, 2}}));
  EXPECT_TRUE(DropsOf("1Y 2Y 3Y").FourCells(3).empty());
  EXPECT_TRUE(Connect4Board().FourCells(1).empty());
}

}  // namespace

}  // namespace connect4
