// The shifting games' common moves: a row or column shifts one cell, cyclically, on boards of
// any side, and the deal's stepping search for a free cell.
#include "games/tiles/common/shift_board.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tiles {
namespace {

// Checks the shift and the search for a free cell as plain functions on vectors, with no window.
// The numbered board gives every cell its own index as value, so after a shift a value names the
// cell it came from, and a moved cell is one whose value differs from its index.
std::vector<std::int16_t> Numbered(int side) {
  std::vector<std::int16_t> board(side * side);
  std::iota(board.begin(), board.end(), std::int16_t{0});
  return board;
}

TEST(ShiftLine, EachArrowMovesItsLineOneCellAndTheEndComesRound) {
  struct Case {
    const char* what;
    int side;
    ShiftDirection direction;
    int line;
    // Larger boards list only some cells of the line: with column 9 up on 10 x 10, cell 9 receives
    // 19 and cell 99 receives 9.
    std::vector<int> cells, before;  // after the shift cell[i] holds before[i]
  };
  const Case cases[] = {
      {"4 x 4, column 1 up: row 0 goes to row 3", 4, ShiftDirection::Up, 1, {1, 5, 9, 13}, {5, 9, 13, 1}},
      {"4 x 4, column 2 down: row 3 goes to row 0", 4, ShiftDirection::Down, 2, {2, 6, 10, 14}, {14, 2, 6, 10}},
      {"4 x 4, row 3 left: column 0 goes to column 3", 4, ShiftDirection::Left, 3, {12, 13, 14, 15}, {13, 14, 15, 12}},
      {"4 x 4, row 0 right: column 3 goes to column 0", 4, ShiftDirection::Right, 0, {0, 1, 2, 3}, {3, 0, 1, 2}},
      {"10 x 10, column 9 up", 10, ShiftDirection::Up, 9, {9, 19, 89, 99}, {19, 29, 99, 9}},
      {"10 x 10, row 4 right", 10, ShiftDirection::Right, 4, {40, 41, 49}, {49, 40, 48}},
      {"7 x 7, row 6 left", 7, ShiftDirection::Left, 6, {42, 47, 48}, {43, 48, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int16_t> board = Numbered(c.side);
    ShiftLine(board, c.side, c.direction, c.line);
    for (std::size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(board[c.cells[i]], c.before[i]) << "cell " << c.cells[i];
    int moved = 0;
    // Each cell of the shifted line changes its value, so a count equal to the side means that
    // nothing outside the line moved.
    for (int cell = 0; cell < c.side * c.side; ++cell) moved += board[cell] != cell;
    EXPECT_EQ(moved, c.side) << "only the line moves";
  }
}

TEST(ShiftLine, ASideSmallerThanTheArrayUsesItsFirstCellsAndBadLinesDoNothing) {
  std::vector<std::int16_t> board(100, 7);
  board[0] = 1;
  // With side 4, row 0 is cells 0 to 3: the 1 leaves cell 0 and comes round to cell 3.
  ShiftLine(board, 4, ShiftDirection::Left, 0);
  EXPECT_EQ(board[3], 1);
  EXPECT_EQ(board[4], 7);
  const std::vector<std::int16_t> before = board;
  ShiftLine(board, 4, ShiftDirection::Up, 4);
  ShiftLine(board, 4, ShiftDirection::Up, -1);
  ShiftLine(board, 11, ShiftDirection::Up, 0);  // more cells than the array holds
  EXPECT_EQ(board, before);
}

TEST(FirstFreeFrom, StepsOnAndWrapsRoundToTheFirstFreeCell) {
  const std::vector<bool> taken{true, false, true, true};
  const auto isTaken = [&](int c) { return taken[c]; };
  EXPECT_EQ(FirstFreeFrom(1, 4, isTaken), 1);
  // Cells 2, 3 and 0 are taken, so the search ends at 1, behind its start.
  EXPECT_EQ(FirstFreeFrom(2, 4, isTaken), 1) << "past the end it goes on from cell 0";
  EXPECT_EQ(FirstFreeFrom(0, 4, isTaken), 1);
  EXPECT_EQ(FirstFreeFrom(0, 4, [](int) { return true; }), -1);
  // No cells at all gives the same -1 as a full board.
  EXPECT_EQ(FirstFreeFrom(0, 0, isTaken), -1);
}

TEST(SolvedInMoves, TellsTheShiftsWithTheSmileyThenTheOvation) {
  EXPECT_EQ(SolvedInMoves(37), (shell::Effects{shell::CaptionEffect("M 37 :-)"),
                                               shell::WaitingSoundEffect(shell::SND_OVATION)}));
}

}  // namespace
}  // namespace tiles
