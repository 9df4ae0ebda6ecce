/*
 * Holds the board as codes by x and y and works out moves on it. ClickField turns a display cell
 * into a board cell, lets MoveIntoEmpty do the move, counts it and tests IsSwapped; once solved,
 * locked_ refuses clicks until NewPosition. emptyX and emptyY must name the cell whose code is
 * kEmpty, since moves are measured from them, so code that changes one sets the other too.
 */
#include "games/rotation/korvith/korvith_rules.h"

#include <cstdlib>
#include <string>

namespace korvith {
namespace {

constexpr int kPiecesEachColour = 8;
// Draws before a random start takes the first free cell instead.
constexpr int kDrawsPerCell = 1000;

int& CodeAt(Board& board, int x, int y) { return board.cellCode[std::size_t(x)][std::size_t(y)]; }

}  // namespace

bool IsBoardCell(int x, int y) {
  return x >= 0 && x < kSide && y >= 0 && y < kSide && (InLeftSquare(x, y) || InRightSquare(x, y));
}

// Undoes DisplayColumn and DisplayRow. Their sum is 2 * y + 2, so an odd sum is no board cell; row
// 2, column 4 gives the centre (2, 2), while row 0, column 0 gives (1, -1) and is turned down.
bool BoardCellOf(int row, int column, int& x, int& y) {
  if ((row + column) % 2 != 0) return false;
  x = (column - row) / 2 + 1;
  y = (column + row) / 2 - 1;
  return IsBoardCell(x, y);
}

Board StandardStart() {
  Board board;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      CodeAt(board, x, y) = !IsBoardCell(x, y) ? kNoCell : InLeftSquare(x, y) ? kWhite : kBlack;
  // The centre lies in both squares and was made white by the loop; emptying it leaves eight
  // pieces of each colour.
  CodeAt(board, 2, 2) = kEmpty;
  board.emptyX = board.emptyY = 2;
  return board;
}

bool MoveIntoEmpty(Board& board, int x, int y) {
  if (!IsBoardCell(x, y)) return false;
  const int dx = std::abs(board.emptyX - x), dy = std::abs(board.emptyY - y);
  // True when exactly one distance is 0, which also rules out a click on the empty cell itself.
  const bool inLine = (dx == 0) != (dy == 0);
  if (!inLine || dx > 2 || dy > 2) return false;
  // Every cell between two board cells of one line is a board cell, and holds a piece.
  CodeAt(board, board.emptyX, board.emptyY) = CodeAt(board, x, y);
  CodeAt(board, x, y) = kEmpty;
  board.emptyX = x;
  board.emptyY = y;
  return true;
}

bool IsSwapped(const Board& board) {
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const int code = board.cellCode[std::size_t(x)][std::size_t(y)];
      // The centre belongs to both squares, so a piece of either colour on it fails; a swapped
      // board therefore has it empty.
      if ((code == kWhite && InLeftSquare(x, y)) || (code == kBlack && InRightSquare(x, y))) return false;
    }
  return true;
}

KorvithGame::KorvithGame() = default;

Effects KorvithGame::SetRandomStarts(bool on, shell::RandomSource& random) {
  randomStarts_ = on;
  return NewPosition(random);
}

Effects KorvithGame::NewPosition(shell::RandomSource& random) {
  board_ = randomStarts_ ? RandomStart(random) : StandardStart();
  moveCount_ = 0;
  locked_ = false;
  return {shell::CaptionEffect("")};
}

Board KorvithGame::RandomStart(shell::RandomSource& random) const {
  Board board;
  for (auto& column : board.cellCode) column.fill(kNoCell);
  // A square is chosen after the two coordinates, so the shared centre comes twice as often.
  auto drawFreeCell = [&](int& x, int& y) {
    for (int draw = 0; draw < kDrawsPerCell; ++draw) {
      x = random.below(3);
      y = random.below(3);
      const int square = 2 * random.below(2);
      x += square;
      y += square;
      if (CodeAt(board, x, y) == kNoCell) return;
    }
    for (x = 0; x < kSide; ++x)
      for (y = 0; y < kSide; ++y)
        if (IsBoardCell(x, y) && CodeAt(board, x, y) == kNoCell) return;
  };
  int x = 0, y = 0;
  for (int colour : {kWhite, kBlack})
    for (int n = 0; n < kPiecesEachColour; ++n) {
      drawFreeCell(x, y);
      CodeAt(board, x, y) = colour;
    }
  // The 16 pieces leave one of the 17 board cells free, and that one becomes the empty cell.
  drawFreeCell(x, y);
  CodeAt(board, x, y) = kEmpty;
  board.emptyX = x;
  board.emptyY = y;
  return board;
}

Effects KorvithGame::ClickField(int row, int column) {
  int x = 0, y = 0;
  if (locked_ || !BoardCellOf(row, column, x, y) || !MoveIntoEmpty(board_, x, y)) return {};
  ++moveCount_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (IsSwapped(board_)) {
    locked_ = true;
    effects.push_back(shell::CaptionEffect("M " + std::to_string(moveCount_) + " :-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

}  // namespace korvith
