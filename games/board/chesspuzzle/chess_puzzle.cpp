/*
 * Runs a round of a puzzle whose rules come from the derived class. A move is checked, put to
 * allows, carried out by make and then judged by check, which counts it and asks settle whether
 * the board is solved. New and hand-laid boards reach the same check through restart. Captions and
 * sounds are returned as effects for the caller to carry out.
 */
#include "games/board/chesspuzzle/chess_puzzle.h"

#include <algorithm>
#include <string>

namespace chesspuzzle {

bool KnightApart(int side, int from, int to) {
  const int dr = RowOf(side, from) - RowOf(side, to), dc = ColumnOf(side, from) - ColumnOf(side, to);
  return dr * dr + dc * dc == 5;
}

int RandomCellHolding(const Cells& cells, int side, std::int16_t wanted, shell::RandomSource& random) {
  constexpr int kDraws = 1000;
  const int count = side * side;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int cell = random.below(count);
    if (cells[static_cast<std::size_t>(cell)] == wanted) return cell;
  }
  // After 1000 misses each cell is looked at once, wrapping at the end: with 16 cells and a start
  // of 14 the order is 14, 15, 0 and so on.
  const int start = random.below(count);
  for (int step = 0; step < count; ++step) {
    const int cell = (start + step) % count;
    if (cells[static_cast<std::size_t>(cell)] == wanted) return cell;
  }
  return -1;
}

// Only the pointer is kept, so the source must outlive the puzzle, and copies share it.
ChessPuzzle::ChessPuzzle(shell::RandomSource& random) : random_(&random) {}

void ChessPuzzle::setSide(int side) { side_ = std::clamp(side, kSmallestSide, kLargestSide); }

Effects ChessPuzzle::newGame() {
  // The caption is cleared first, so that a layout already solved can still show its "M 0 :-)".
  Effects effects{shell::CaptionEffect("")};
  layOut(*random_);
  for (const shell::Effect& e : restart()) effects.push_back(e);
  return effects;
}

Effects ChessPuzzle::setBoard(int side, const Cells& cells) {
  setSide(side);
  cells_ = cells;
  return restart();
}

Effects ChessPuzzle::restart() {
  // check adds one even for a new board, hence the start at -1.
  moves_ = -1;
  solved_ = false;
  optionsEnabled_ = true;
  return check();
}

bool ChessPuzzle::draggable(int cell) const {
  return !solved_ && cell >= 0 && cell < cellCount() && holdsMovablePiece(cell);
}

Effects ChessPuzzle::move(int from, int to) {
  if (from == to || !draggable(from) || to < 0 || to >= cellCount()) return {};
  if (!allows(from, to)) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  optionsEnabled_ = false;
  // make has to change the board before check runs, as settle judges the position after the move.
  Effects effects{shell::WaitingSoundEffect(make(from, to))};
  for (const shell::Effect& e : check()) effects.push_back(e);
  return effects;
}

Effects ChessPuzzle::check() {
  ++moves_;
  if (!settle()) return {};
  solved_ = true;
  return {shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace chesspuzzle
