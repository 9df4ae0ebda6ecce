#pragma once
// Ludo games set up for the tests: players started, seeds placed from their prisons.
#include "games/race/ludo/ludo_rules.h"

namespace ludo_test {

using namespace ludo;

inline const std::array<std::string, kMostPlayers + 1> kNames{"", "Ann", "Bob", "Cid", "Dee"};

inline LudoGame Started(int players,
                        std::array<int, kMostPlayers + 1> types = {0, kPerson, kPerson, kPerson, kPerson},
                        shell::RandomSource& dice = shell::SharedRandom()) {
  LudoGame game(dice);
  game.StartGame(players, kNames, types);
  return game;
}

// Puts seeds of player on field, taken from its prison.
inline void Place(LudoGame& game, int player, int field, int seeds) {
  game.setField(field, player, seeds);
  for (int i = 0; i < kSeeds && seeds > 0; ++i)
    if (game.inPrison(player, i)) {
      game.setPrison(player, i, false);
      --seeds;
    }
}

inline void GoHome(LudoGame& game, int player, int seeds) {
  game.setHomeCount(player, seeds);
  for (int i = 0; i < seeds; ++i) game.setPrison(player, kSeeds - 1 - i, false);
}

}  // namespace ludo_test
