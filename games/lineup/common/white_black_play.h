#pragma once
// What the White-and-Black placing games (GoMoku, Jeskel) share: the two sides, whether Black
// is a second person or the computer, and who places the first piece.
#include "shell/core/random.h"

namespace lineup {

inline constexpr int kNoSide = 0;
inline constexpr int kWhiteSide = 1;
inline constexpr int kBlackSide = 2;

enum class BlackPlayer { Human, Computer };
enum class FirstPlayer { White, Black, Random };

constexpr int OtherSide(int side) { return side == kWhiteSide ? kBlackSide : kWhiteSide; }

// The side that begins: Random draws White or Black with equal chance.
inline int FirstSideToMove(FirstPlayer first, shell::RandomSource& random) {
  if (first == FirstPlayer::White) return kWhiteSide;
  if (first == FirstPlayer::Black) return kBlackSide;
  return random.below(2) + 1;
}

// The turn counter the caption's turn text reads: 2 for White, 3 for Black.
constexpr int TurnCounter(int side) { return side == kWhiteSide ? 2 : 3; }

}  // namespace lineup
