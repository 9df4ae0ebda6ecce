#pragma once
// The Inertia window: the ruled board of felt, stops, walls, mines and gems on the hole
// texture, the white piece sent sliding by a click in its row, column or diagonal, and the
// board's size in "Options".
#include "games/sliding/inertia/inertia_rules.h"
#include "shell/window/lined_board_window.h"

namespace inertia {

class frmInertia : public shell::LinedBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{429, 429};

  explicit frmInertia(QWidget* parent = nullptr);

  void formLoad() override;

  InertiaGame& game() { return game_; }

 private:
  void redraw() override;
  void boardClicked(int column, int row) override;
  void DrawInertiaCell(char code, int y, int x);

  InertiaGame game_;
};

}  // namespace inertia
