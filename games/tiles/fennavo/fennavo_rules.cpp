/*
 * Deals a square board, swaps two cells on request and tests after each change whether every line
 * holds different kinds. newGame and swap both end in check, which counts the move and returns the
 * effects for a solved board.
 */
#include "games/tiles/fennavo/fennavo_rules.h"

#include <algorithm>
#include <span>

#include "games/tiles/common/copies_deal.h"
#include "games/tiles/common/shift_board.h"

namespace fennavo {
namespace {

// The kinds seen among side cells from `first`, `step` apart.
int DifferentAlong(const Board& board, int side, int first, int step) {
  // Indexed by kind, so entry 0 stays unused. Values outside 1 to kLargestSide are skipped and do
  // not count as kinds.
  std::array<bool, kLargestSide + 1> seen{};
  int different = 0;
  for (int i = 0; i < side; ++i) {
    const int kind = board[static_cast<std::size_t>(first + i * step)];
    if (kind < 1 || kind > kLargestSide || seen[static_cast<std::size_t>(kind)]) continue;
    seen[static_cast<std::size_t>(kind)] = true;
    ++different;
  }
  return different;
}

}  // namespace

int DifferentInRow(const Board& board, int side, int row) { return DifferentAlong(board, side, row * side, 1); }

// On a board of side 7, column 3 reads cells 3, 10, 17 and so on.
int DifferentInColumn(const Board& board, int side, int column) { return DifferentAlong(board, side, column, side); }

bool IsLatinSquare(const Board& board, int side) {
  for (int line = 0; line < side; ++line)
    if (DifferentInRow(board, side, line) != side || DifferentInColumn(board, side, line) != side) return false;
  return true;
}

FennavoGame::FennavoGame(shell::RandomSource& random) : random_(&random) {}

// A request for 3 becomes 4. The board keeps its old layout, so a deal must follow before it is
// read with the new side.
void FennavoGame::setSide(int side) { side_ = std::clamp(side, kSmallestSide, kLargestSide); }

Effects FennavoGame::newGame() {
  Board board;
  board.fill(tiles::kUndealt);
  tiles::DealCopies(std::span(board.data(), static_cast<std::size_t>(side_ * side_)), side_, 1, side_, *random_);
  return setBoard(board);
}

Effects FennavoGame::setBoard(const Board& board) {
  board_ = board;
  // check adds one even for a deal, so starting at -1 makes the deal move 0 and the first swap
  // move 1.
  moves_ = -1;
  solved_ = false;
  optionsEnabled_ = true;
  Effects effects{shell::CaptionEffect("")};
  for (const shell::Effect& e : check()) effects.push_back(e);
  return effects;
}

Effects FennavoGame::swap(int from, int to) {
  const int cells = side_ * side_;
  // A refused swap returns no effects, counts no move and leaves the options enabled.
  if (solved_ || from == to || from < 0 || to < 0 || from >= cells || to >= cells) return {};
  // The first real swap locks the options until setBoard lays out another board.
  optionsEnabled_ = false;
  std::swap(board_[static_cast<std::size_t>(from)], board_[static_cast<std::size_t>(to)]);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const shell::Effect& e : check()) effects.push_back(e);
  return effects;
}

Effects FennavoGame::check() {
  ++moves_;
  if (!IsLatinSquare(board_, side_)) return {};
  solved_ = true;
  return tiles::SolvedInMoves(moves_);
}

}  // namespace fennavo
