#pragma once
// The Wendrik window: the black board of n x n discs on the hole texture, a press on a disc
// turning its neighbours, and the variant and the board's size in the "Game" menu.
#include "shell/window/square_board_window.h"
#include "games/tiles/wendrik/wendrik_rules.h"

namespace wendrik {

class frmWendrik : public shell::SquareBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{389, 379};

  explicit frmWendrik(QWidget* parent = nullptr);

  void formLoad() override;

  WendrikGame& game() { return game_; }
  // Where the board of that side stands: in the middle of the window.
  static QRect BoardPlace(int side);

 private:
  void addVariantMenu(QMenu* options);
  void redraw() override;

  WendrikGame game_;
};

}  // namespace wendrik
