#pragma once
// Korvith, a one-player side-swapping puzzle: two 3 x 3 squares sharing their corner cell, the
// centre (2, 2): eight white pieces, eight black ones and one empty cell. A piece in the empty
// cell's row or column moves into it from the next cell or by jumping over one piece. Solved
// when white fills the right square, black the left one, and the centre is empty.
// The board is shown turned by 45 degrees, as two diamonds on a 9 x 5 grid of display cells.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace korvith {

using shell::Effects;

inline constexpr int kSide = 5;
inline constexpr int kDisplayColumns = 9;
inline constexpr int kDisplayRows = 5;
inline constexpr int kNoCell = -1;
inline constexpr int kEmpty = 0;
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 2;

// Codes indexed [x][y]; the left square is x, y in 0..2, the right one x, y in 2..4.
using Cells = std::array<std::array<int, kSide>, kSide>;

bool IsBoardCell(int x, int y);
inline bool InLeftSquare(int x, int y) { return x <= 2 && y <= 2; }
inline bool InRightSquare(int x, int y) { return x >= 2 && y >= 2; }
// Board cell (x, y) on the display grid, and back (false for a display cell that is none).
inline int DisplayColumn(int x, int y) { return x + y; }
inline int DisplayRow(int x, int y) { return y - x + 2; }
bool BoardCellOf(int row, int column, int& x, int& y);

struct Board {
  Cells cellCode{};
  int emptyX = 2;
  int emptyY = 2;
};
Board StandardStart();
// Moves the piece on (x, y) into the empty cell when it stands one or two cells from it in its
// row or column; false, and nothing changes, otherwise.
bool MoveIntoEmpty(Board& board, int x, int y);
bool IsSwapped(const Board& board);

class KorvithGame {
 public:
  KorvithGame();

  const Board& board() const { return board_; }
  int cellCode(int x, int y) const { return board_.cellCode[std::size_t(x)][std::size_t(y)]; }
  int moveCount() const { return moveCount_; }
  bool locked() const { return locked_; }
  bool randomStarts() const { return randomStarts_; }

  // "Random starting positions" on or off, then a new game.
  Effects SetRandomStarts(bool on, shell::RandomSource& random);
  // The standard start, or a random one with the option on; the caption cleared.
  Effects NewPosition(shell::RandomSource& random);
  // A click on display cell (row, column).
  Effects ClickField(int row, int column);

  Board& boardForTests() { return board_; }

 private:
  Board RandomStart(shell::RandomSource& random) const;

  Board board_ = StandardStart();
  int moveCount_ = 0;
  bool locked_ = false;
  bool randomStarts_ = false;
};

}  // namespace korvith
