#pragma once
// A two-player game of Monopoly INT whose next roll a test chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "games/race/monopoly/monopoly_rules.h"

namespace monopoly {

// Seeds the generator so that the next roll shows the two dice given.
inline void NextRollIs(shell::RandomSource& random, int first, int second) {
  for (std::uint32_t seed = 1;; ++seed) {
    shell::RandomSource probe(seed);
    const int a = probe.below(6) + 1;
    if (a == first && probe.below(6) + 1 == second) return random.seed(seed);
  }
}

// The deck with the cards given on top, the others below them in order.
inline std::array<int, kCards + 1> DeckTopped(std::initializer_list<int> top) {
  std::array<int, kCards + 1> deck{};
  int slot = 1;
  for (int c : top) deck[slot++] = c;
  for (int c = 1; c <= kCards; ++c)
    if (std::find(top.begin(), top.end(), c) == top.end()) deck[slot++] = c;
  return deck;
}

class MonopolyTest : public ::testing::Test {
 protected:
  MonopolyTest() : game(random) { game.StartGame(2, {"Ana", " Bo ", "", ""}); }

  // Rolls the dice given and walks the token to its field.
  Effects RollAndLand(int first, int second) {
    NextRollIs(random, first, second);
    Effects effects = game.RollDice();
    FinishMoves();
    return effects;
  }
  // Ends every move, a card's moves included; the landings it took.
  int FinishMoves() {
    int landings = 0;
    while (game.tokenMoving() && landings < 10) {
      game.LandOnField();
      ++landings;
    }
    return landings;
  }
  // Player 1's token stops on field f, coming from the field before it.
  void LandOn(int f) {
    game.placeToken(1, f == 1 ? kFields : f - 1);
    game.MoveTokenForward(f);
    game.LandOnField();
  }

  shell::RandomSource random;
  MonopolyGame game;
};

}  // namespace monopoly
