/*
 * Lays out a game and runs the shared step search with a bonus for the centre.
 */
#include "games/lineup/morris/morris_rules.h"

namespace morris {

MorrisGame::MorrisGame(shell::RandomSource& random) : StepGame(random) { layOut(); }

void MorrisGame::layOut() {
  board_ = Board{};
  clearSelection();
}

// Placing on (1, 1) has da 2, and 1 - 2 is negative; a step from (0, 1) has da 1 and gives 0.
double CentreBonus(const Board& after, int side, const StepMove& m, int depth) {
  const Spot at = after.pieces[side][m.piece];
  const bool placed = at.a - m.da < 0;
  return placed && at == Spot{1, 1} && depth > 1 ? kCentreBonus : 0;
}

lineup::StepChoice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise,
                              const lineup::SearchHooks& hooks) {
  return lineup::ChooseStep(board, side, depth, noise, hooks, CentreBonus);
}

}  // namespace morris
