#pragma once
// The Ustrim window: n x n framed cells on the hole texture, images on white, the red cross on
// the target, eaten fields plain white, a press (any button) eating, and the board's size in
// the "Game" menu.
#include "shell/window/square_board_window.h"
#include "games/tiles/ustrim/ustrim_rules.h"

namespace ustrim {

class frmUstrim : public shell::SquareBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{389, 379};

  explicit frmUstrim(QWidget* parent = nullptr);

  void formLoad() override;

  UstrimGame& game() { return game_; }
  // Where the board of that side stands: in the middle of the window.
  static QRect BoardPlace(int side);
  // Where the red cross stands on a cell.
  static QRect CrossPlace(int side, int cell);

 private:
  void redraw() override;

  UstrimGame game_;
};

}  // namespace ustrim
