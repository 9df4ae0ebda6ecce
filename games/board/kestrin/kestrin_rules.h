#pragma once
// A game of Kestrin in the hunt games' frame: the user's clicks and the computer's moves on
// the board. Boxes are numbered x + 8y in the board's own coordinates; the window turns them
// when the user plays Black.
#include "shell/core/hunt_game.h"
#include "games/board/kestrin/kestrin_board.h"

namespace kestrin {

using shell::Effects;

inline constexpr const char* kHelpText =
    "Black pieces are to capture the white piece. Black pieces can move only forward and diagonally by one "
    "place. White piece can move forward and backward diagonally by one place.";

class KestrinGame : public hunt::BoardGame<Board> {
 public:
  explicit KestrinGame(shell::RandomSource& random = shell::SharedRandom());

  // The piece the user chose last, or -1; its mark may have gone after a refused target,
  // the choice staying for the next click.
  int selected() const { return selected_; }
  bool selectionMarked() const { return selected_ >= 0 && marked_; }

 protected:
  void layOut() override;
  Effects userClick(int box) override;
  bool computerTurn(Effects& effects) override;

 private:
  Effects move(int side, const Move& move);

  int selected_ = -1;
  bool marked_ = false;
};

}  // namespace kestrin
