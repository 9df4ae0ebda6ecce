#pragma once
// A game of Kono in the hunt games' frame. The user plays White; Black is a person or the
// computer, which first shows the piece it chose and then moves it. Boxes are numbered c + 4r.
#include <optional>

#include "shell/core/hunt_game.h"
#include "games/board/kono/kono_board.h"

namespace kono {

using shell::Effects;

inline constexpr const char* kHelpText =
    "You can jump over your piece to opponent's piece eating it, otherwise you can move to an adjacent empty "
    "field. Player who can't make a move or has only one piece left loses.";

class KonoGame : public hunt::BoardGame<Board> {
 public:
  explicit KonoGame(shell::RandomSource& random = shell::SharedRandom());

  // The selected piece of the side to move (the user's, or the computer's about to move), or -1.
  int selected() const { return selected_; }
  // The cell of the selected piece, if any.
  std::optional<Cell> selectedCell() const;

 protected:
  void layOut() override;
  Effects userClick(int box) override;
  bool computerTurn(Effects& effects) override;

 private:
  Effects move(int side, const Move& move);

  // The computer's chosen move, kept between showing the piece and moving it, with the board
  // and turn it was chosen for.
  struct Pending {
    Move move;
    int layout = 0;
    int turn = 0;  // moves and passes made before it
  };

  int selected_ = -1;
  std::optional<Pending> pending_;
};

}  // namespace kono
