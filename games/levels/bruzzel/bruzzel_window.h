#pragma once
// The Bruzzel window: the 6 x 6 board under the "EXIT" mark, the move count below it, the 38
// levels under "Go to level" and "Solution", which replays the level's stored solution with
// the Game menu disabled.
#include "games/levels/bruzzel/bruzzel_rules.h"
#include "shell/window/level_mouse_window.h"

class QLabel;

namespace bruzzel {

class frmBruzzel : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{194, 222};

  explicit frmBruzzel(QWidget* parent = nullptr);

  void formLoad() override;

  BruzzelGame& game() { return game_; }
  // The "Solution" command: the level laid out again and its solution replayed.
  void showSolution();

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;

  BruzzelGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  QLabel* lblMoves_ = nullptr;
};

}  // namespace bruzzel
