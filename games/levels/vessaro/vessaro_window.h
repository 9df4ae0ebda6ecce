#pragma once
// The Vessaro window: the 8 x 8 board of stock discs between one-pixel black lines, played by
// clicks, and "Solution", which walks the level's path with the Game menu disabled.
#include "games/levels/vessaro/vessaro_rules.h"
#include "shell/window/level_mouse_window.h"

namespace vessaro {

class frmVessaro : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{265, 265};
  static constexpr int kCellStep = 33;  // a 32-pixel cell and the line after it

  explicit frmVessaro(QWidget* parent = nullptr, const LevelTable& levels = VessaroLevels());

  void formLoad() override;

  VessaroGame& game() { return game_; }
  // Where the cell (x, y) lies on picBoard.
  static QRect CellRect(int x, int y) { return {kCellStep * x + 1, kCellStep * y + 1, 32, 32}; }
  // The "Solution" command: the level laid out again and its path walked.
  void showSolution();

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;

  VessaroGame game_;
  int drawnChanges_ = -1;
};

}  // namespace vessaro
