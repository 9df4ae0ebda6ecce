/*
 * Runs a game of taking one to three matches from a row, each side from its own end. Continue
 * starts play on the row that Load or NewGame laid out. A take has two halves: beginTake marks the
 * matches and passes the turn, and finishTake removes them and looks for the end; in between,
 * taking_ blocks clicks and new rows.
 */
#include "games/rotation/nim/nim_rules.h"

#include "games/rotation/common/first_side.h"

namespace nim {

int NimPlayer::choose(int left, int level, int lastLoses, shell::RandomSource& random) const {
  if (left <= 3) return lastLoses == 1 && left > 1 ? left - 1 : left;
  if (level == kLevel2) {
    // Leaves a multiple of 4, plus one if the last match loses: from 14 that means taking 2 to
    // leave 12, or 1 to leave 13. At 0 no such take exists, so the count is random.
    const int c = (left - lastLoses) % 4;
    if (c != 0) return c;
  }
  return 1 + random.below(3);
}

int NimGame::matchesLeft() const {
  int n = 0;
  for (int v : slotState_) n += v == kMatch;
  return n;
}

void NimGame::SetUpRow(bool newCount, shell::RandomSource& random) {
  if (taking_) return;
  if (newCount) {
    int count = startCount_;
    for (int tries = 0; tries < 1000 && count == startCount_; ++tries) count = 12 + random.below(5);
    // Should all tries repeat the old count, the next one is used, with 16 wrapping to 12, so the
    // row always changes.
    if (count == startCount_) count = startCount_ == 16 ? 12 : startCount_ + 1;
    startCount_ = count;
  }
  const int offset = (kSlotCount - startCount_) / 2;
  slotState_.fill(kEmpty);
  for (int i = offset; i < offset + startCount_; ++i) slotState_[std::size_t(i)] = kMatch;
  sideToMove_ = firstSide_;
  gameOver_ = false;
}

Effects NimGame::ShowRow() {
  Effects effects;
  if (turnShown_) effects.push_back(shell::CaptionEffect(sideToMove_ == kRight ? "Right side turn" : "Left side turn"));
  taking_ = false;
  for (const auto& e : CheckNimOver()) effects.push_back(e);
  return effects;
}

Effects NimGame::CheckNimOver() {
  gameOver_ = false;
  if (matchesLeft() > 0) return {};
  // With lastLoses_ 1 and sideToMove_ 1 the sum is 2 and right wins; with lastLoses_ 0 it is 1 and
  // left, who took the last match, wins.
  gameOver_ = true;
  // sideToMove is now the side that did not take the last match.
  const bool rightWon = (lastLoses_ + sideToMove_) % 2 == 0;
  return {shell::CaptionEffect(rightWon ? "Right side won" : "Left side won"), shell::WaitingSoundEffect(shell::SND_OVER)};
}

void NimGame::Load(shell::RandomSource& random) {
  SetUpRow(true, random);
  continueShown_ = true;
  turnShown_ = true;
}

Effects NimGame::NewGame(shell::RandomSource& random) {
  gameOver_ = true;
  SetUpRow(true, random);
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects NimGame::Continue(shell::RandomSource& random) {
  if (!continueShown_ || taking_) return {};
  continueShown_ = false;
  gameOver_ = false;
  lastLoses_ = variantChoice == 0 ? 0 : 1;
  const int first = rotation::ResolveFirstSide(firstChoice, random);
  playerKind_[kRight] = opponentChoice;
  // Must precede SetUpRow, which copies it to sideToMove_; false keeps the row already on show.
  firstSide_ = first;
  SetUpRow(false, random);
  return ShowRow();
}

// Adding slot values counts matches only while kMatch is 1 and kEmpty 0. More than three matches
// up to the slot give 0, no move.
int NimGame::countForClick(int slot) const {
  if (continueShown_ || gameOver_ || taking_ || slot < 0 || slot >= kSlotCount) return 0;
  int c = 0;
  if (sideToMove_ == kLeft) {
    for (int i = 0; i <= slot; ++i) c += slotState_[std::size_t(i)];
  } else {
    for (int i = slot; i < kSlotCount; ++i) c += slotState_[std::size_t(i)];
  }
  return c >= 1 && c <= 3 ? c : 0;
}

Effects NimGame::beginTake(int count) {
  int sum = 0;
  const int step = sideToMove_ == kLeft ? 1 : -1;
  for (int i = sideToMove_ == kLeft ? 0 : kSlotCount - 1; i >= 0 && i < kSlotCount && sum < count; i += step) {
    int& slot = slotState_[std::size_t(i)];
    if (slot != kMatch) continue;
    slot = kTaking;
    ++sum;
  }
  // The turn passes before the matches go, as CheckNimOver expects.
  sideToMove_ = 1 - sideToMove_;
  taking_ = true;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects NimGame::finishTake() {
  for (int& slot : slotState_)
    if (slot == kTaking) slot = kEmpty;
  return ShowRow();
}

int NimGame::computerCount(const NimPlayer& player, shell::RandomSource& random) const {
  return player.choose(matchesLeft(), playerKind_[sideToMove_], lastLoses_, random);
}

Effects NimGame::take(int count) {
  Effects effects = beginTake(count);
  for (const auto& e : finishTake()) effects.push_back(e);
  return effects;
}

}  // namespace nim
