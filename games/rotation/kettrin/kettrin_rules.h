#pragma once
// Kettrin, a one-player match puzzle on a row of 12 slots: 8, 10 or 12 matches stand in the
// middle, and a single match jumps left or right over exactly two matches (a crossed pair
// counts two, empty slots none) onto another single match, where the two cross. Solved when
// every match lies in a pair.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace kettrin {

using shell::Effects;

inline constexpr int kSlotCount = 12;
// matchSlot values; a selected single is shown as kSingle + 2 (the match tipped).
inline constexpr int kEmpty = 0;
inline constexpr int kSingle = 1;
inline constexpr int kPair = 2;

using Slots = std::array<int, kSlotCount>;

class KettrinGame {
 public:
  const Slots& slotStates() const { return matchSlot_; }
  // What each slot shows: its value, plus 2 for the selected match.
  Slots shownSlots() const;
  int matchTotal() const { return matchTotal_; }
  int selectedSlot() const { return selectedSlot_; }
  bool pairsDone() const { return pairsDone_; }

  // A row in the middle; with newCount a number of matches other than the last one. The
  // caption cleared.
  Effects SetUpMatches(bool newCount, shell::RandomSource& random);
  // Selects, deselects, or jumps the selected match onto this one.
  Effects ClickMatch(int slot);

  Slots& slotsForTests() { return matchSlot_; }

 private:
  Effects CheckPairsDone();

  Slots matchSlot_{};
  int matchTotal_ = 0;
  int selectedSlot_ = -1;
  bool pairsDone_ = false;
};

}  // namespace kettrin
