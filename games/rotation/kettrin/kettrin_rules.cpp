/*
 * Keeps the row as slot values and one selected slot, and answers clicks with effects.
 * SetUpMatches must run first, since until then the row is empty; it also clears the selection and
 * the solved flag. ClickMatch selects on the first click and judges the jump on the second, and
 * CheckPairsDone then locks the row once no single is left.
 */
#include "games/rotation/kettrin/kettrin_rules.h"

#include <algorithm>

namespace kettrin {

Slots KettrinGame::shownSlots() const {
  Slots shown = matchSlot_;
  if (selectedSlot_ >= 0) shown[std::size_t(selectedSlot_)] += 2;
  return shown;
}

Effects KettrinGame::SetUpMatches(bool newCount, shell::RandomSource& random) {
  if (newCount) {
    int count = matchTotal_;
    // Draws 8, 10 or 12 until the number differs from the last; after 1000 draws the next line
    // picks one, 12 going to 8 and the others up by 2.
    for (int tries = 0; tries < 1000 && count == matchTotal_; ++tries) count = 8 + 2 * random.below(3);
    if (count == matchTotal_) count = matchTotal_ == 12 ? 8 : matchTotal_ + 2;
    matchTotal_ = count;
  }
  matchSlot_.fill(kEmpty);
  // With 8 matches this fills slots 2 to 9.
  for (int i = (kSlotCount - matchTotal_) / 2; i < (kSlotCount + matchTotal_) / 2; ++i) matchSlot_[std::size_t(i)] = kSingle;
  pairsDone_ = false;
  selectedSlot_ = -1;
  return {shell::CaptionEffect("")};
}

Effects KettrinGame::ClickMatch(int slot) {
  if (pairsDone_ || slot < 0 || slot >= kSlotCount || matchSlot_[std::size_t(slot)] != kSingle) return {};
  if (selectedSlot_ < 0) {
    selectedSlot_ = slot;
    return {};
  }
  if (selectedSlot_ == slot) {
    selectedSlot_ = -1;
    return {};
  }
  int between = 0;
  // The slot values are the match counts, so their sum serves directly: two singles or one pair
  // give 2, and empty slots add nothing.
  for (int i = std::min(slot, selectedSlot_) + 1; i < std::max(slot, selectedSlot_); ++i) between += matchSlot_[std::size_t(i)];
  const int from = selectedSlot_;
  selectedSlot_ = -1;
  if (between != 2) return {shell::SoundEffect(shell::SND_O_NO)};
  matchSlot_[std::size_t(from)] = kEmpty;
  matchSlot_[std::size_t(slot)] = kPair;
  Effects effects{shell::SoundEffect(shell::SND_CLICK)};
  for (const auto& e : CheckPairsDone()) effects.push_back(e);
  return effects;
}

Effects KettrinGame::CheckPairsDone() {
  if (std::count(matchSlot_.begin(), matchSlot_.end(), kSingle) > 0) return {};
  pairsDone_ = true;
  return {shell::CaptionEffect(":-)"), shell::SoundEffect(shell::SND_OVATION)};
}

}  // namespace kettrin
