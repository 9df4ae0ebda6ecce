/*
 * Deals, judges and plays a jumping game on a square board kept in a fixed array. move asks
 * Classify what a drop would be, changes the cells and ends in check, which counts the move and
 * looks for a win. setBoard ends in check too, so a new deal and a board laid out by hand pass the
 * same test. After a win, moves are ignored until setBoard brings another board.
 */
#include "games/tiles/koppel/koppel_rules.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace koppel {

int Board::pieces() const {
  return static_cast<int>(std::count(cells.begin(), cells.begin() + cellCount(), kPiece));
}

Board DealBoard(int side, shell::RandomSource& random) {
  Board board;
  board.side = std::clamp(side, kSmallestSide, kLargestSide);
  const int count = board.cellCount();
  board.cells.fill(-1);
  int placed = 0;
  for (int i = 0; i < count; ++i) {
    // -1 marks a cell not dealt yet. A taken cell passes the turn to the next free one, wrapping
    // at the end; one is still free because i < count. On side 7, 2 x placed < 49 holds up to
    // placed = 24, giving 25 pieces and 24 empty cells.
    int s = random.below(count);
    while (board.cells[static_cast<std::size_t>(s)] != -1) s = (s + 1) % count;
    // Half the cells, counted as a fraction: for an odd count the pieces have one more.
    board.cells[static_cast<std::size_t>(s)] = 2 * placed < count ? kPiece : kEmpty;
    if (board.cells[static_cast<std::size_t>(s)] == kPiece) ++placed;
  }
  return board;
}

int JumpedCell(const Board& board, int from, int to) {
  const int n = board.side;
  // On side 7, a jump from 8 (row 1, column 1) to 24 (row 3, column 3) gives row 2, column 2,
  // which is cell 16.
  return ((from / n + to / n) / 2) * n + (from % n + to % n) / 2;
}

MoveKind Classify(const Board& board, int from, int to) {
  const int count = board.cellCount();
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return MoveKind::Refused;
  if (board.at(from) != kPiece || board.at(to) != kEmpty) return MoveKind::Refused;
  const int n = board.side;
  const int dr = std::abs(from / n - to / n), dc = std::abs(from % n - to % n);
  const int d = dr * dr + dc * dc;
  // The sum of squares is 4 only for two cells straight and 8 only for two cells diagonally, so
  // the middle cell is exact; a knight's move gives 5.
  if ((d == 4 || d == 8) && board.at(JumpedCell(board, from, to)) == kPiece) return MoveKind::Jump;
  if (dr <= 1 && dc <= 1) return MoveKind::Step;
  return MoveKind::Refused;
}

KoppelGame::KoppelGame(shell::RandomSource& random) : random_(&random) {}

void KoppelGame::setSide(int side) { board_.side = std::clamp(side, kSmallestSide, kLargestSide); }

Effects KoppelGame::newGame() {
  Effects effects{shell::CaptionEffect("")};
  for (const shell::Effect& e : setBoard(DealBoard(board_.side, *random_))) effects.push_back(e);
  return effects;
}

Effects KoppelGame::setBoard(const Board& board) {
  board_ = board;
  // check() adds one at once, so a fresh board starts at 0 moves.
  moves_ = -1;
  won_ = false;
  optionsEnabled_ = true;
  return check();
}

bool KoppelGame::draggable(int cell) const {
  return !won_ && cell >= 0 && cell < board_.cellCount() && board_.at(cell) == kPiece;
}

Effects KoppelGame::move(int from, int to) {
  if (won_ || from == to || !draggable(from) || to < 0 || to >= board_.cellCount()) return {};
  // Even a refused drop disables the options until the next board.
  optionsEnabled_ = false;
  const MoveKind kind = Classify(board_, from, to);
  if (kind == MoveKind::Refused) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  if (kind == MoveKind::Jump) board_.cells[static_cast<std::size_t>(JumpedCell(board_, from, to))] = kEmpty;
  board_.cells[static_cast<std::size_t>(from)] = kEmpty;
  board_.cells[static_cast<std::size_t>(to)] = kPiece;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const shell::Effect& e : check()) effects.push_back(e);
  return effects;
}

Effects KoppelGame::check() {
  ++moves_;
  if (board_.pieces() != 1) return {};
  won_ = true;
  return {shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace koppel
