#pragma once
// A game of Silbrak in the hunt games' frame: the user's clicks on points and the computer's
// moves. Boxes are the points 0 to 10. The caption counts the moves.
#include "shell/core/hunt_game.h"
#include "games/board/silbrak/silbrak_board.h"

namespace silbrak {

using shell::Effects;

inline constexpr const char* kHelpText =
    "Black pieces are to capture the white piece so it can't move. Black pieces are always on the left and white "
    "on the right. Black pieces can move only to the right, horizontally, vertically or diagonally to marked "
    "positions. White piece can move to any marked position in all 8 directions. If after 49 moves the black "
    "pieces can't capture the white then the white wins.";

class SilbrakGame : public hunt::BoardGame<Board> {
 public:
  explicit SilbrakGame(shell::RandomSource& random = shell::SharedRandom());

  int selected() const { return selected_; }  // a point, or -1
  int searchDepth() const;

 protected:
  void layOut() override;
  Effects userClick(int box) override;
  bool computerTurn(Effects& effects) override;
  int winnerAfter(int mover) const override;
  std::string endText(int winner) const override;
  std::string turnExtra() const override;
  bool clicksOnEnd() const override { return false; }

 private:
  Effects move(int side, const Move& move);

  int selected_ = -1;
};

}  // namespace silbrak
