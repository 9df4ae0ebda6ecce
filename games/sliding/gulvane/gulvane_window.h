#pragma once
// The Gulvane window: the 19 x 19 board of felt with its brown walls, the ten black pieces and
// the white piece steered by the arrow keys, and the ten levels under "Go to level".
#include "games/sliding/gulvane/gulvane_rules.h"
#include "shell/window/level_keys_window.h"

namespace gulvane {

class frmGulvane : public shell::LevelKeysWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{458, 458};
  static constexpr int kCellSize = 24;

  explicit frmGulvane(QWidget* parent = nullptr);

  void formLoad() override;

  GulvaneGame& game() { return game_; }
  // The middle of a cell on picBoard.
  static QPoint CellCentre(MazeCell cell) { return {kCellSize * cell.x + 12, kCellSize * cell.y + 12}; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardKey(const QKeyEvent& key) override;
  void redraw() override;
  void DrawBoard();

  GulvaneGame game_;
};

}  // namespace gulvane
