#pragma once
// The Corlith window: the 10 x 10 board of stock discs between one-pixel black lines, played by
// clicks, with "Undo" (Ctrl+Z) enabled while there is an eat to take back.
#include "games/levels/corlith/corlith_rules.h"
#include "shell/window/level_mouse_window.h"

class QAction;

namespace corlith {

class frmCorlith : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{331, 331};
  static constexpr int kCellStep = 33;  // a 32-pixel cell and the line after it

  explicit frmCorlith(QWidget* parent = nullptr, const LevelTable& levels = CorlithLevels());

  void formLoad() override;

  CorlithGame& game() { return game_; }
  // Where cell n lies on picBoard.
  static QRect CellRect(int n) { return {kCellStep * (n % kSide) + 1, kCellStep * (n / kSide) + 1, 32, 32}; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;

  CorlithGame game_;
  QAction* undo_ = nullptr;
  int drawnChanges_ = -1;
};

}  // namespace corlith
