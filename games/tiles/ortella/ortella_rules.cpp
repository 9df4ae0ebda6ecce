/*
 * Holds an Ortella game as a small state machine. A press shifts a line and sets the phase to
 * Checking; step() then marks the touching pairs and goes to Pausing, or ends the check, and
 * returns to Idle. New moves are refused until then, so each check sees a settled board. pictures_
 * and wear_ describe the same cells and are shifted together, while marks_ lives only from a check
 * to the end of its pause.
 */
#include "games/tiles/ortella/ortella_rules.h"

#include <algorithm>

namespace ortella {

// Worn arrows lie 4 above fresh ones, so the remainder drops the wear: 47 and 51 both give 1,
// Left.
ShiftDirection BoardArrowDirection(std::int16_t picture) {
  switch ((picture - kArrowDown) % kWornStep) {
    case 0: return ShiftDirection::Down;
    case 1: return ShiftDirection::Left;
    case 2: return ShiftDirection::Up;
    default: return ShiftDirection::Right;
  }
}

OrtellaGame::OrtellaGame(shell::RandomSource& random) : random_(&random) {}

void OrtellaGame::setUseLimit(int uses) { limit_ = std::clamp(uses, kFewestUses, kMostUses); }

Effects OrtellaGame::newGame() {
  pictures_.fill(kFree);
  wear_.fill(0);
  marks_.fill(false);
  for (auto& side : uses_) side.fill(0);
  matched_ = moves_ = 0;
  won_ = false;
  continueShown_ = true;
  phase_ = Phase::Idle;
  // Two copies of 50 pictures fill the 100 cells exactly; a draw that hits a taken cell moves on
  // to a free one.
  for (int copy = 0; copy < 2; ++copy)
    for (int picture = 0; picture < kPictureKinds; ++picture) {
      const int cell = tiles::FirstFreeFrom(random_->below(kCells), kCells,
                                            [this](int c) { return pictures_[c] != kFree; });
      if (cell >= 0) pictures_[cell] = static_cast<std::int16_t>(picture);
    }
  return {shell::CaptionEffect("")};
}

Effects OrtellaGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  // Goes straight to the check without shift(), which is why pairs lying together in the deal cost
  // no move.
  phase_ = Phase::Checking;
  return {};
}

Effects OrtellaGame::pressArrow(ShiftDirection side, int index) {
  if (!acceptsMoves() || index < 0 || index >= kSide || arrowGone(side, index)) return {};
  ++uses_[static_cast<int>(side)][index];
  return shift(side, index);
}

Effects OrtellaGame::pressCell(int cell) {
  if (!acceptsMoves() || cell < 0 || cell >= kCells) return {};
  const std::int16_t picture = pictures_[cell];
  if (!IsBoardArrow(picture) || wear_[cell] >= limit_) return {};
  // With a limit of 6 the fifth use turns 46 into 50. The test on the old number keeps a black
  // arrow from being raised again. This has to happen before the shift, which carries the arrow
  // off to another cell.
  if (++wear_[cell] == limit_ - 1 && picture < kArrowDown + kWornStep) pictures_[cell] += kWornStep;
  const ShiftDirection direction = BoardArrowDirection(picture);
  return shift(direction, tiles::ShiftsColumn(direction) ? cell % kSide : cell / kSide);
}

Effects OrtellaGame::shift(ShiftDirection direction, int line) {
  tiles::ShiftLine(pictures_, kSide, direction, line);
  tiles::ShiftLine(wear_, kSide, direction, line);
  ++moves_;
  phase_ = Phase::Checking;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects OrtellaGame::checkPairs() {
  const auto present = [this](int cell) { return IsImage(pictures_[cell]) && wear_[cell] == 0; };
  int found = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (!present(cell)) continue;
    const int row = cell / kSide, column = cell % kSide;
    // A matched image has left the board, so only present ones pair up.
    const auto same = [&](int other) { return present(other) && pictures_[other] == pictures_[cell]; };
    if ((column > 0 && same(cell - 1)) || (column < kSide - 1 && same(cell + 1)) ||
        (row < kSide - 1 && same(cell + kSide)) || (row > 0 && same(cell - kSide))) {
      marks_[cell] = true;
      ++found;
    }
  }
  // Wear is set only after the whole scan. Done inside the loop, the first image of a pair would
  // stop being present before its partner was examined, and the partner would stay unmatched.
  for (int cell = 0; cell < kCells; ++cell)
    if (marks_[cell]) wear_[cell] = 1;
  matched_ += found;
  // Without a find there is nothing to show, so the check ends in the same step, with no pause.
  if (found == 0) return endOfCheck();
  phase_ = Phase::Pausing;
  return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
}

Effects OrtellaGame::endOfCheck() {
  marks_.fill(false);
  phase_ = Phase::Idle;
  // matched_ counts images, not pairs, so the win comes at 92.
  if (matched_ < kToWin) return {};
  won_ = true;
  return tiles::SolvedInMoves(moves_);
}

Effects OrtellaGame::step() {
  switch (phase_) {
    case Phase::Checking: return checkPairs();
    case Phase::Pausing: return endOfCheck();
    case Phase::Idle: break;
  }
  return {};
}

void OrtellaGame::settle() {
  while (busy()) step();
}

bool OrtellaGame::cellShown(int cell) const {
  const std::int16_t picture = pictures_[cell];
  // A matched image stays visible while it is marked, that is until the pause ends.
  if (IsImage(picture)) return wear_[cell] == 0 || marks_[cell];
  return IsBoardArrow(picture) && wear_[cell] < limit_;
}

int OrtellaGame::arrowUses(ShiftDirection side, int index) const {
  if (index < 0 || index >= kSide) return 0;
  return uses_[static_cast<int>(side)][index];
}

void OrtellaGame::setPosition(const Board& pictures, const Board& wear) {
  pictures_ = pictures;
  wear_ = wear;
  marks_.fill(false);
  for (auto& side : uses_) side.fill(0);
  matched_ = 0;
  // Counted from the wear given, so a position laid out part-way can still reach the winning
  // total.
  for (int cell = 0; cell < kCells; ++cell)
    if (IsImage(pictures_[cell]) && wear_[cell] != 0) ++matched_;
  moves_ = 0;
  won_ = false;
  phase_ = Phase::Idle;
}

}  // namespace ortella
