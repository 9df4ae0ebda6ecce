#pragma once
// A game of Vormund in the small line-up games' frame, drawn after 108 moves. New Game sets
// up a fresh start position, and Continue plays that one. Boxes are the fields c + 4r.
#include "games/lineup/lineup_step_game.h"
#include "games/lineup/vormund/vormund_board.h"

namespace vormund {

using shell::Effects;

inline constexpr const char* kHelpText =
    "Get 3 of your pieces in a straight line (horizontally, vertically or diagonally). You can move a piece to an "
    "adjacent empty field.";

inline constexpr int kDrawLimit = lineup::kStepDrawLimit;

// The move side chooses at search depth `depth` on board, which stays as it was.
lineup::StepChoice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise,
                              const lineup::SearchHooks& hooks = {});

class VormundGame : public lineup::StepGame<Board> {
 public:
  explicit VormundGame(shell::RandomSource& random = shell::SharedRandom());

  static int BoxOf(Spot s) { return s.b + kBoardSize * s.a; }

 protected:
  void layOut() override;
  bool layOutAtContinue() const override { return false; }
  Spot spotOfBox(int box) const override { return {box / kBoardSize, box % kBoardSize}; }
  lineup::StepChoice search(const Board& board, int side, int depth, shell::RandomSource& noise,
                            const lineup::SearchHooks& hooks) const override {
    return SearchMove(board, side, depth, noise, hooks);
  }
};

}  // namespace vormund
