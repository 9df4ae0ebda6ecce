#pragma once
// The Quorrin computer, always Red: no look-ahead, one score per empty cell from the
// potential tables built at its level, noise that shrinks as the level rises, and at level 3
// four patterns that block a Blue stone standing two to four rows from a blue border.
#include "games/lineup/quorrin/quorrin_board.h"
#include "shell/core/random.h"

namespace quorrin {

inline constexpr int kComputerLevels = 3;

// Which way to block the Blue stone on (x, y): 2 when stones already stand between it and its
// nearer border (no pattern), else 1, 0, -1 or -2 for the four ways of answering it.
int EdgeTemplateCheck(const QuorrinBoard& board, int x, int y, int colour);

class QuorrinPlayer {
 public:
  // Red's cell on a copy of the board after `moves` moves; tables built by the caller at
  // `level`. Always an empty cell while one is left.
  Cell ChooseCell(const QuorrinBoard& board, const PotentialTables& tables, int moves, int level,
                  shell::RandomSource& random) const;
};

}  // namespace quorrin
