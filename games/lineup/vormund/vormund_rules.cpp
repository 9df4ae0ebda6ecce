/*
 * Hands Vormund's search to the shared ChooseStep and lays out each game from a random start
 * position, clearing the selection along with the old position.
 */
#include "games/lineup/vormund/vormund_rules.h"

namespace vormund {

lineup::StepChoice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise,
                              const lineup::SearchHooks& hooks) {
  return lineup::ChooseStep(board, side, depth, noise, hooks);
}

VormundGame::VormundGame(shell::RandomSource& random) : StepGame(random) { layOut(); }

void VormundGame::layOut() {
  board_ = StartBoard(random_);
  clearSelection();
}

}  // namespace vormund
