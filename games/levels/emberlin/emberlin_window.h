#pragma once
// The Emberlin window: the board of 5, 6 or 7 cells a side centred on the hole texture, its
// cells the stock discs with the piece's arrows over the cells it left, played by clicks.
#include "games/levels/emberlin/emberlin_rules.h"
#include "shell/window/level_mouse_window.h"

namespace emberlin {

class frmEmberlin : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{389, 379};
  static constexpr int kCellStep = 33;  // a 32-pixel cell and the one-pixel line after it
  static constexpr int kBorder = 2;     // the board's frame and the line inside it

  explicit frmEmberlin(QWidget* parent = nullptr, const LevelTable& levels = EmberlinLevels());

  void formLoad() override;

  EmberlinGame& game() { return game_; }
  // Where the cell (x, y) lies on picBoard.
  static QRect CellRect(int x, int y) { return {kBorder + kCellStep * x, kBorder + kCellStep * y, 32, 32}; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;
  void placeBoard();
  void drawArrowCell(int x, int y);

  EmberlinGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  int drawnStarts_ = -1;
  int drawnChanges_ = -1;
};

}  // namespace emberlin
