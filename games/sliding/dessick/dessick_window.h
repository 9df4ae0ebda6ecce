#pragma once
// The Dessick window: the 12 x 12 board of felt, brown boxes, black pieces and the white piece
// with the red exit in its bottom-right corner, tilted by the arrow keys, and the thirty levels
// under "Go to level" in groups of ten.
#include "games/sliding/dessick/dessick_rules.h"
#include "shell/window/level_keys_window.h"

namespace dessick {

class frmDessick : public shell::LevelKeysWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{312, 312};
  static constexpr int kCellSize = 26;

  explicit frmDessick(QWidget* parent = nullptr);

  void formLoad() override;

  DessickGame& game() { return game_; }
  // The middle of cell (row, column) on picBoard.
  static QPoint CellCentre(int row, int column) { return {kCellSize * (column - 1) + 13, kCellSize * (row - 1) + 13}; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardKey(const QKeyEvent& key) override;
  void redraw() override;
  void PaintBoard();

  DessickGame game_;
};

}  // namespace dessick
