#pragma once
// Which dice the computer keeps for a cell it aims at (or has just written, so that the dice
// that made the value show as held). A plain function of the table it is given.
#include "games/yamb/yamb/yamb_rules.h"

namespace yamb {

using HeldDice = std::array<std::uint8_t, kMaxDice>;

// The held flags for aiming at cell (all free for kNoCell); dice beyond lastDie stay free.
HeldDice ChooseDiceToHold(const YambGame& game, int cell);

}  // namespace yamb
