#pragma once
// Small Yamb tables for the tests: a game of given players at a given throw with given dice,
// and cells written by hand without playing the turns that wrote them.
#include <initializer_list>

#include "games/yamb/yamb/yamb_rules.h"

namespace yamb_test {

using namespace yamb;

struct TableAtThrow {
  std::initializer_list<int> dice;
  int throwNumber = 1;
  int throwsPerTurn = 3;
  const char* types = "C";  // one letter a player
};

inline YambGame TableWith(const TableAtThrow& setup) {
  YambGame game;
  const int diceCount = int(setup.dice.size());
  game.SetDice(diceCount, setup.throwsPerTurn == (diceCount == 6 ? 3 : 4));
  game.gYambPlayers = 0;
  for (const char* t = setup.types; *t; ++t) game.playerType[std::size_t(game.gYambPlayers++)] = *t;
  game.PrepareNewGame();
  game.BeginTurn(1);
  game.gYambThrow = setup.throwNumber;
  int i = 0;
  for (int face : setup.dice) game.dice[std::size_t(i++)] = face;
  game.TakeEffects();
  return game;
}

// Marks cells of player (1 to 5) written with these values, as finished turns would have.
inline void WriteByHand(YambGame& game, int player, std::initializer_list<std::pair<int, int>> cells) {
  for (auto [cell, value] : cells) {
    game.gYambWritten[std::size_t(player - 1)][std::size_t(cell)] = true;
    game.gYambValue[std::size_t(player - 1)][std::size_t(cell)] = std::int16_t(value);
    ++game.gYambCellsWritten;
  }
  game.BuildPlayableCells();
}

}  // namespace yamb_test
