#pragma once
// The Madrasso computer player of the two-sided game: a fixed cascade of 53 rules, each one
// function named by its number and tried in order until one names a legal card; rule 52 draws
// among the legal cards, and rule 53 may revise the choice so that the opponent's trick does
// not carry it past 400. Besides the trick it weighs the match: several rules look at whether
// a card carries a side's match score and hand points past 400. The cascade reads the table
// through a fresh analysis and never changes it.
#include "games/cards/corvane/corvane_computer.h"
#include "shell/core/random.h"

#include <array>
#include <cstdint>

namespace corvane {

// Per suit unless told otherwise; "ours" is the hand of ToMove, sides are table sides.
struct MadrassoAnalysis : CardAnalysis {
  // [side][suit]: our cards; the opponent's cards known from the draw while the stock lasts,
  // all of them once it is empty.
  std::array<std::array<std::int16_t, 4>, 2> SuitCount{};
  std::array<std::int16_t, 4> OwnSuitCount{};
  std::array<std::int16_t, 4> OppSuitCount{};  // counted as SuitCount counts the opponent
  std::array<std::int16_t, 4> PlayedSuitCount{};
  std::array<std::int16_t, 4> OwnStrongCount{};  // our Aces and Threes
  std::array<std::int16_t, 4> PairFlags{};       // 1: we hold the Knight, 2: the King
  // [side]: with 18 tricks done, the two cards left in that side's hand, in slot order, and
  // their slots within that hand.
  std::array<Card, 2> LastCardA{kNoCard, kNoCard};
  std::array<Card, 2> LastCardB{kNoCard, kNoCard};
  std::array<int, 2> LastSlotA{kNoSlot, kNoSlot};
  std::array<int, 2> LastSlotB{kNoSlot, kNoSlot};
  // The hand of ToMove: may the slot be played now? Kept here so that a choice leaves the
  // table's own flags as they were.
  std::array<bool, 10> LegalSlots{};
};

MadrassoAnalysis AnalyseMadrasso(const CardTable& table);

// The slot chosen (0 to 9 of the hand of ToMove, holding a legal card; 255 when no slot
// does), the rule that chose it (1 to 52, 52 being the draw) and whether rule 53 replaced it.
inline constexpr int kMadrassoDrawn = 52;
struct MadrassoChoice {
  int slot = kNoSlot;
  int rule = 0;
  bool revised = false;
};
MadrassoChoice ChooseMadrassoMove(const CardTable& table, shell::RandomSource& random);
inline int ChooseMadrassoCard(const CardTable& table, shell::RandomSource& random) {
  return ChooseMadrassoMove(table, random).slot;
}
// One rule (1 to 52) on an analysis of the table, with no other rule before it: what the
// rule would choose, or 255.
int MadrassoRule(const CardTable& table, const MadrassoAnalysis& analysis, int rule, shell::RandomSource& random);

}  // namespace corvane
