#pragma once
// The Tressette computer player of the two-sided game: a fixed cascade of 58 rules, each one
// function named by its number and tried in order until one names a legal card, then a
// uniform draw among the legal cards, then a guard that never lets the opponent's trick carry
// it to the match target when another card can stop it. The cascade reads the table through
// a fresh analysis and never changes it.
#include "games/cards/corvane/corvane_computer.h"
#include "shell/core/random.h"

#include <array>
#include <cstdint>

namespace corvane {

// Per suit unless told otherwise; "ours" is the hand of ToMove, sides are table sides.
struct TressetteAnalysis : CardAnalysis {
  // [side][suit]: our cards; the opponent's cards known from the draw while the stock lasts,
  // all of them once it is empty.
  std::array<std::array<std::int16_t, 4>, 2> SuitCount{};
  std::array<std::int16_t, 4> OwnSuitCount{};
  std::array<std::int16_t, 4> OppSuitCount{};  // counted as SuitCount counts the opponent
  std::array<std::int16_t, 4> PlayedSuitCount{};
  std::array<std::int16_t, 4> OwnStrongCount{};  // our Twos and Threes
  std::array<int, 4> OwnTopSlot{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
  std::array<int, 4> OwnSecondSlot{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
  std::array<bool, 4> OwnAce{};
  std::array<Card, 4> SuitTopOut{kNoCard, kNoCard, kNoCard, kNoCard};  // strongest not played
  std::array<bool, 4> TwoThreeOut{};  // false once the Two and the Three are both known
  // [side]: with 18 tricks done, the two cards left in that side's hand, in slot order.
  std::array<Card, 2> LastCardA{kNoCard, kNoCard};
  std::array<Card, 2> LastCardB{kNoCard, kNoCard};
  // The hand of ToMove: may the slot be played now? Kept here so that a choice leaves the
  // table's own flags as they were.
  std::array<bool, 10> LegalSlots{};
};

TressetteAnalysis AnalyseTressette(const CardTable& table);

// The slot chosen (0 to 9 of the hand of ToMove, holding a legal card; 255 when no slot
// does), the rule that chose it (1 to 58, or kTressetteDrawn for the draw) and the guard's
// step that replaced it (1 to 5, 0 when it kept the choice).
inline constexpr int kTressetteDrawn = 59;
struct TressetteChoice {
  int slot = kNoSlot;
  int rule = 0;
  int guard = 0;
};
TressetteChoice ChooseTressetteMove(const CardTable& table, shell::RandomSource& random);
inline int ChooseTressetteCard(const CardTable& table, shell::RandomSource& random) {
  return ChooseTressetteMove(table, random).slot;
}

}  // namespace corvane
