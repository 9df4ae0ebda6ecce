/*
 * Deals images on a board, shifts its rows and columns and removes each image once all its copies
 * touch. Commands change the state and set a phase; the caller then drives step(), which checks
 * the groups and, if some vanished, ends the check after a pause. While a phase runs no move is
 * accepted. Winning is decided when a check ends, not when the last group is found.
 */
#include "games/tiles/belvrin/belvrin_rules.h"

#include <algorithm>

#include "shell/core/board10.h"

namespace belvrin {
namespace {

// Dealt pictures run from 1 to at most 50, so no cell matches this value.
constexpr std::int16_t kNoJoker = -1000;

}  // namespace

BelvrinGame::BelvrinGame(shell::RandomSource& random) : random_(&random) {}

void BelvrinGame::setSizeItem(int item) {
  sizeItem_ = std::clamp(item, 0, static_cast<int>(kGroupSizes.size()) - 1);
}

Effects BelvrinGame::newGame() {
  pictures_.fill(kFree);
  removed_.fill(0);
  marks_.fill(false);
  removedCount_ = moves_ = 0;
  won_ = false;
  continueShown_ = true;
  phase_ = Phase::Idle;
  for (int copy = 0; copy < groupSize(); ++copy)
    for (int image = 1; image <= imageCount(); ++image) {
      // Each copy starts at a random cell and takes a free one found from there. The deal fills
      // the board exactly, since every group size divides 100: 25 copies of 4 images, for example.
      const int cell = tiles::FirstFreeFrom(random_->below(kCells), kCells,
                                            [this](int c) { return pictures_[c] != kFree; });
      if (cell >= 0) pictures_[cell] = static_cast<std::int16_t>(image);
    }
  return {shell::CaptionEffect("")};
}

Effects BelvrinGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  phase_ = Phase::Checking;
  return {};
}

Effects BelvrinGame::pressArrow(ShiftDirection side, int index) {
  if (!acceptsMoves() || index < 0 || index >= kSide) return {};
  tiles::ShiftLine(pictures_, kSide, side, index);
  // The flags must shift exactly as the pictures do, or a removed cell's flag would land on
  // another image.
  tiles::ShiftLine(removed_, kSide, side, index);
  ++moves_;
  phase_ = Phase::Checking;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects BelvrinGame::checkGroups() {
  // Removed cells count as empty, so that they never join a group.
  Board present = pictures_;
  for (int cell = 0; cell < kCells; ++cell)
    if (removed_[cell] != 0) present[cell] = 0;
  Board mark{};
  // A cell of a group already measured belongs to that same group, so it is not measured again.
  std::array<bool, kCells> measured{};
  int found = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (measured[cell]) continue;
    const int size = shell::CountGroup(mark, removed_[cell], present, static_cast<std::int16_t>(cell), 0, kNoJoker);
    if (size == 0) continue;
    for (int c = 0; c < kCells; ++c) {
      if (mark[c] != -1) continue;
      measured[c] = true;
      // An image has exactly groupSize() copies, so this size means that all of them touch.
      // Smaller groups stay, but are noted as measured.
      if (size != groupSize()) continue;
      removed_[c] = kRemoved;
      present[c] = 0;
      marks_[c] = true;
      ++found;
    }
  }
  removedCount_ += found;
  if (found == 0) return endOfCheck();
  phase_ = Phase::Pausing;
  return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
}

Effects BelvrinGame::endOfCheck() {
  marks_.fill(false);
  phase_ = Phase::Idle;
  if (removedCount_ < kCells) return {};
  won_ = true;
  return tiles::SolvedInMoves(moves_);
}

Effects BelvrinGame::step() {
  switch (phase_) {
    case Phase::Checking: return checkGroups();
    case Phase::Pausing: return endOfCheck();
    case Phase::Idle: break;
  }
  return {};
}

// Runs the remaining phases at once, without the pause, and drops the effects they return.
void BelvrinGame::settle() {
  while (busy()) step();
}

void BelvrinGame::setPosition(const Board& pictures, const Board& removed) {
  pictures_ = pictures;
  removed_ = removed;
  marks_.fill(false);
  removedCount_ = static_cast<int>(std::count_if(removed_.begin(), removed_.end(), [](std::int16_t r) { return r != 0; }));
  moves_ = 0;
  won_ = false;
  phase_ = Phase::Idle;
}

}  // namespace belvrin
