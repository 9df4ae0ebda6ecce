#pragma once
// A game of Ravonel in the hunt games' frame: the user's clicks and the computer's moves.
// Boxes are numbered c + 4r in the board's own coordinates; the window turns them when the
// user plays White.
#include <optional>

#include "shell/core/hunt_game.h"
#include "games/board/ravonel/ravonel_board.h"
#include "games/board/ravonel/ravonel_search.h"

namespace ravonel {

using shell::Effects;

inline constexpr const char* kHelpText =
    "Pieces move horizontally or vertically. White piece can jump over an EMPTY field to black piece eating it, "
    "otherwise it can move to an adjacent empty field like black piece. If white pieces can't make a move, black "
    "wins. If there are only 2 black pieces left, white wins.";

class RavonelGame : public hunt::BoardGame<Board> {
 public:
  explicit RavonelGame(shell::RandomSource& random = shell::SharedRandom());

  std::optional<Cell> selected() const { return selected_; }
  // The search depth of the computer's level.
  int searchDepth() const { return DepthOfLevel(level()); }

 protected:
  void layOut() override;
  Effects userClick(int box) override;
  bool computerTurn(Effects& effects) override;

 private:
  Effects move(int side, const Move& move);

  std::optional<Cell> selected_;
};

}  // namespace ravonel
