/*
 * Deals and plays a puzzle on nine cells, in which one move shifts many cells at once. A deal
 * shuffles a fixed set of pieces into the target and shuffles it again into the start, and the
 * board is a copy of that start which the arrows then change. Keeping the start apart is what lets
 * a retry restore the same game. The flag locked_ stops moves before the first deal and after the
 * target is reached.
 */
#include "games/sliding/vendrosk/vendrosk_rules.h"

#include <algorithm>

#include "shell/core/line_shift.h"

namespace vendrosk {
namespace {

constexpr int kSide = 3;
// The outer cells in the order in which each takes the piece of the next one.
constexpr std::array<int, 8> kRingCounterClockwiseOrder{0, 1, 2, 5, 8, 7, 6, 3};
// The same cycle as above walked backwards from cell 0, so each order undoes the other. The
// centre, cell 4, is in neither.
constexpr std::array<int, 8> kRingClockwiseOrder{0, 3, 6, 7, 8, 5, 2, 1};

// Counterclockwise, cell 0 takes cell 1, cell 1 takes cell 2 and so on until cell 6 takes cell 3.
// The old cell 0 is saved first because the first step overwrites it, and it ends in cell 3.
void TurnRing(Cells& cells, const std::array<int, 8>& order) {
  const std::int16_t first = cells[static_cast<std::size_t>(order[0])];
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    cells[static_cast<std::size_t>(order[i])] = cells[static_cast<std::size_t>(order[i + 1])];
  cells[static_cast<std::size_t>(order.back())] = first;
}

void ShiftEveryLine(Cells& cells, shell::ShiftDirection direction) {
  for (int line = 0; line < kSide; ++line) shell::ShiftLine(cells, kSide, direction, line);
}

}  // namespace

void ShiftAll(Cells& cells, Direction direction) {
  switch (direction) {
    case kRowsLeft: ShiftEveryLine(cells, shell::ShiftDirection::Left); break;
    case kRowsRight: ShiftEveryLine(cells, shell::ShiftDirection::Right); break;
    case kColumnsUp: ShiftEveryLine(cells, shell::ShiftDirection::Up); break;
    case kColumnsDown: ShiftEveryLine(cells, shell::ShiftDirection::Down); break;
    case kRingCounterClockwise: TurnRing(cells, kRingCounterClockwiseOrder); break;
    case kRingClockwise: TurnRing(cells, kRingClockwiseOrder); break;
  }
}

// Tries the moves in enum order. With the top row full of one colour and the rest empty, both row
// shifts change nothing, so columns up is the one used. A board of nine equal cells stays as it is
// after six tries.
void MoveOffTarget(Cells& start, const Cells& target) {
  for (int d = 0; d < kDirections && start == target; ++d) {
    Cells moved = start;
    ShiftAll(moved, static_cast<Direction>(d));
    if (moved != target) start = moved;
  }
}

VendroskGame::VendroskGame(shell::RandomSource& random) : random_(&random) {}

Effects VendroskGame::newGame() {
  locked_ = true;
  moveCount_ = 0;
  deals_ = 0;
  // The limit on deals ends the loop whatever numbers random_ gives.
  do {
    NewTarget();
    ++deals_;
  } while (startBoard_ == target_ && deals_ < kMostDeals);
  if (startBoard_ == target_) {
    MoveOffTarget(startBoard_, target_);
    // board_ still holds the start from before the move, so it has to be copied again.
    RestartBoard();
  }
  optionsEnabled_ = true;
  locked_ = false;
  return {shell::CaptionEffect("")};
}

void VendroskGame::NewTarget() {
  const Pieces pieces = pieceTable[static_cast<std::size_t>(difficulty_)];
  target_.fill(kEmptyCell);
  // Difficulty 6 puts white in cell 0, black in cells 1 and 2 and leaves six cells empty before
  // the shuffle. Black and white together must not exceed nine.
  std::fill_n(target_.begin(), pieces.white, kWhitePiece);
  std::fill_n(target_.begin() + pieces.white, pieces.black, kBlackPiece);
  shell::ShuffleEntries(target_.begin(), static_cast<int>(target_.size()), *random_);
  // Shuffling a copy of the target gives the start exactly the same pieces.
  startBoard_ = target_;
  shell::ShuffleEntries(startBoard_.begin(), static_cast<int>(startBoard_.size()), *random_);
  RestartBoard();
}

void VendroskGame::RestartBoard() {
  board_ = startBoard_;
  moveCount_ = 0;
}

Effects VendroskGame::chooseDifficulty(int item) {
  // An item out of range keeps the old difficulty, but a new game still begins.
  if (item >= 0 && item < static_cast<int>(pieceTable.size())) difficulty_ = item;
  return newGame();
}

// Unlocks the board, so a solved game can be replayed. optionsEnabled_ is left alone: once a move
// has been made, the options stay off until a new game.
Effects VendroskGame::retry() {
  RestartBoard();
  locked_ = false;
  return {shell::CaptionEffect("")};
}

Effects VendroskGame::arrow(int element) {
  if (locked_ || element < 0 || element >= kArrows) return {};
  optionsEnabled_ = false;
  // A move counts even if the pattern looks the same after it.
  ++moveCount_;
  ShiftAll(board_, kArrowDirection[static_cast<std::size_t>(element)]);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (IsOnTarget()) {
    locked_ = true;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

void VendroskGame::setPosition(const Cells& target, const Cells& start) {
  target_ = target;
  startBoard_ = start;
  RestartBoard();
  optionsEnabled_ = true;
  locked_ = false;
}

}  // namespace vendrosk
