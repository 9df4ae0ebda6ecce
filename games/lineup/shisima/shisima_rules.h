#pragma once
// A game of Shisima in the hunt games' frame. The user plays White; Black is a person or the
// computer at level 1 (depth 2), 2 (depth 4) or 3 (depth 6). Boxes are the points 0 to 8. A
// click on one of the mover's pieces selects it (another own piece moves the selection); a
// click on an empty point then moves the piece there when they are neighbours, and drops the
// selection either way. The piece that moved last stays marked until the next click. There is
// no draw rule.
#include <optional>

#include "games/lineup/lineup_search.h"
#include "games/lineup/shisima/shisima_board.h"
#include "shell/core/hunt_game.h"

namespace shisima {

using shell::Effects;

inline constexpr const char* kHelpText =
    "The first player who has all of, his or her, 3 pieces in a straight line, 8 directions, crossing the center, "
    "is the winner. Players move one of their pieces to a vacant place by clicking.";

// The search depth of "Computer - Level 1" to "Computer - Level 3".
inline constexpr int kLevelDepths[] = {2, 4, 6};
int LevelDepth(int level);

class ShisimaGame : public hunt::BoardGame<Board> {
 public:
  explicit ShisimaGame(shell::RandomSource& random = shell::SharedRandom());

  // The selected piece's slot, -1 for none.
  int selected() const { return selected_; }
  // The point that shows the selection ring: the selected piece's, else the piece that moved
  // last until the next click; -1 for none.
  int markedPoint() const;
  void setSearchHooks(const lineup::SearchHooks& hooks) { hooks_ = hooks; }

 protected:
  void layOut() override;
  Effects userClick(int point) override;
  bool computerTurn(Effects& effects) override;

 private:
  Effects move(int side, const Move& m);

  int selected_ = -1;
  int lastMovedSlot_ = -1;
  lineup::SearchHooks hooks_;
};

}  // namespace shisima
