#pragma once
// The Briscola computer player, for the Ordinary (two cards a trick) and the Double game
// (four cards a trick, two from each side, alternately): a fixed cascade of rules, each one
// function named by its number, tried in order until one names a slot; two last rules may
// revise the choice. The cascade reads the table through a fresh analysis and never changes it.
#include "games/cards/corvane/corvane_computer.h"
#include "shell/core/random.h"

namespace corvane {

CardAnalysis AnalyseBriscola(const CardTable& table);

// The slot chosen (0 to LastHandSlot of the hand of ToMove, holding a card; 255 only for an
// empty hand) and the rule that decided it: 1 to 60, or 61 or 62 when one revised the choice.
struct BriscolaChoice {
  int slot = kNoSlot;
  int rule = 0;
};
BriscolaChoice ChooseBriscolaMove(const CardTable& table, shell::RandomSource& random);
inline int ChooseBriscolaCard(const CardTable& table, shell::RandomSource& random) {
  return ChooseBriscolaMove(table, random).slot;
}

}  // namespace corvane
