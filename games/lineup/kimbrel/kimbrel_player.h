#pragma once
// The computer's Kimbrel player: a negamax search over a placement of the Next piece followed
// by a gift from the pile, to the depth of its level. An immediate win is taken at once; at the
// root a little noise between -54 and 53 varies its choice among moves of equal worth. It
// searches a copy of the position and leaves the game alone; the window plays what it chose.
#include "games/lineup/kimbrel/kimbrel_board.h"
#include "shell/core/random.h"

namespace kimbrel {

inline constexpr int kWinScore = 1000;
inline constexpr int kNoMoveScore = -2000;
inline constexpr int kRootBound = 3000;

struct KimbrelChoice {
  int field = -1;  // where the Next piece goes; -1 when it was placed already
  int slot = -1;   // the pile slot given to the opponent; -1 for none
};

// The depth the side searches at its level (1 to 3) with so many choices made: level 3 looks
// only two deep for the first six choices.
int SearchDepth(int level, int turnCount);

class KimbrelPlayer {
 public:
  explicit KimbrelPlayer(shell::RandomSource& random) : random_(random) {}

  // With the Next piece waiting: where to place it and which piece to give.
  KimbrelChoice PlaceAndGive(const KimbrelBoard& board, int depth);
  // With the Next piece already placed: which piece to give.
  KimbrelChoice GiftOnly(const KimbrelBoard& board, int depth);

 private:
  int KimbrelSearch(int depth, int rootDepth, int bound);
  int Noise(bool atRoot);

  shell::RandomSource& random_;
  KimbrelBoard board_;
  KimbrelChoice rootChoice_;
};

}  // namespace kimbrel
