#pragma once
// The Light Up window: the ruled board of numbered blocks and empty cells on the hole
// texture, a click putting a light on a cell or taking it away, "Solution" showing the made
// arrangement, and the board's size in "Options".
#include "games/rotation/lightup/lightup_rules.h"
#include "shell/window/lined_board_window.h"

namespace lightup {

class frmLightUp : public shell::LinedBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{371, 371};

  explicit frmLightUp(QWidget* parent = nullptr);

  void formLoad() override;

  LightUpGame& game() { return game_; }

 private:
  void redraw() override;
  void boardClicked(int column, int row) override;
  void DrawLightCell(int row, int column);

  LightUpGame game_;
};

}  // namespace lightup
