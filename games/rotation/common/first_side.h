#pragma once
// "Who goes first" of the two-player take-away games: the first item, the second, or a coin.
#include "shell/core/random.h"

namespace rotation {

inline constexpr int kFirstChoiceRandom = 2;

// 0 for the first item, 1 for the second, a random side for "Random".
inline int ResolveFirstSide(int choice, shell::RandomSource& random) {
  if (choice == kFirstChoiceRandom) return random.below(2);
  return choice == 1 ? 1 : 0;
}

}  // namespace rotation
