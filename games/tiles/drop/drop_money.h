#pragma once
// Cash, helper prices and the level arithmetic of the drop games.
#include <array>

#include "games/tiles/drop/drop_types.h"

namespace drop {

// The bomb and the ladders grow by the level at each purchase; the heart doubles up to its cap.
constexpr std::array<int, 5> kStartPrices = {0, 0, 0, 0, 5};  // indexed by Helper
constexpr int kHeartPriceCap = 2560;

struct Purse {
  int cash = 0;
  int level = 1;
  std::array<int, 5> prices = kStartPrices;

  int price(Helper h) const { return prices[static_cast<int>(h)]; }
  // Pays for the helper and raises its price; false, changing nothing, when cash is short.
  bool buy(Helper h) { return buy(h, level); }
  // The same, the bomb and the ladders growing by `growth` instead of the level.
  bool buy(Helper h, int growth);
  // A board turn and a random image cost a fixed 8$ more the skill.
  static int upperHelperPrice(Skill s) { return 8 + static_cast<int>(s); }
  bool payUpperHelper(Skill s);
  // False, changing nothing, at level 1 or without a dollar; else halves the cash, goes a level
  // down and raises every cumulative price as a purchase at the new level would.
  bool levelDown();
};

}  // namespace drop
