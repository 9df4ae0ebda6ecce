#pragma once
// The computer's Yamb player. After each of its throws it rates every cell of its table for the
// dice on the table, picks a target by a fixed list of rules (two rank tables break the ties),
// keeps the dice that serve the target, and writes when the target is made or the throws are
// used up. It reads the table it is given and changes nothing: YambGame::ApplyDecision carries
// the decision out. There is no search and no chance in it, so the same table and dice always
// give the same decision; deciding allocates nothing.
#include <array>
#include <cstdint>

#include "games/yamb/yamb/yamb_rules.h"

namespace yamb {

// A lower rank is taken first; each table holds 1 to 52 once, index = cell.
extern const std::array<std::uint8_t, kCells> prefRank;       // targets worth aiming at
extern const std::array<std::uint8_t, kCells> sacrificeRank;  // cells given up with a poor value

class YambComputer {
 public:
  YambDecision DecideAfterRoll(const YambGame& game);

  // The ratings of the last decision (index = cell): cells not rated stay kNotConsidered.
  std::array<std::uint8_t, kCells> evalClassTab{};
  std::array<bool, kCells> evalFlagTab{};
  std::array<std::int16_t, kCells> evalValueTab{};

 private:
  int ChooseTarget(const YambGame& game) const;
  template <class Accept>
  int LowestRank(const YambGame& game, const std::array<std::uint8_t, kCells>& rank, Accept accept) const;
};

// Plays the rest of a game whose players are all the computer, throwing with the generator.
// Returns false when it had to give up (a table on which no turn can end with a write).
bool PlayComputerGame(YambGame& game, YambComputer& computer, shell::RandomSource& random);

}  // namespace yamb
