#pragma once
// A game of Three Men's Morris in the small line-up games' frame: six placements, then steps,
// drawn after 108 moves. Boxes are the points numbered x + 3y. The computer's placements on
// the centre score 10 more while it looks more than one move ahead.
#include "games/lineup/lineup_step_game.h"
#include "games/lineup/morris/morris_board.h"

namespace morris {

using shell::Effects;

inline constexpr const char* kHelpText =
    "Each player has 3 pieces. When all pieces are on the board, the players move them on adjacent empty fields. "
    "The winner is the player who gets all 3 pieces in a straight line or who blocks all of the opponent's pieces.";

inline constexpr int kCentreBonus = 10;
inline constexpr int kDrawLimit = lineup::kStepDrawLimit;

// The move side chooses at search depth `depth` on board, which stays as it was.
lineup::StepChoice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise,
                              const lineup::SearchHooks& hooks = {});

class MorrisGame : public lineup::StepGame<Board> {
 public:
  explicit MorrisGame(shell::RandomSource& random = shell::SharedRandom());

  static int BoxOf(Spot s) { return s.a + kBoardSize * s.b; }

 protected:
  void layOut() override;
  Spot spotOfBox(int box) const override { return {box % kBoardSize, box / kBoardSize}; }
  lineup::StepChoice search(const Board& board, int side, int depth, shell::RandomSource& noise,
                            const lineup::SearchHooks& hooks) const override {
    return SearchMove(board, side, depth, noise, hooks);
  }
};

// The centre term of a move on the board after it: a placement on the centre with more than
// one ply left.
double CentreBonus(const Board& after, int side, const StepMove& m, int depth);

}  // namespace morris
