#pragma once
// The Drenvik Sokoban window: the 20 x 17 board of 24-pixel cells on the disc texture, played
// with the arrow keys (a modifier held pulls), the 195 levels under "Go to level" at every
// tenth level, and "Undo" for the last box move.
#include "games/levels/sokoban/sokoban_rules.h"
#include "shell/window/level_keys_window.h"

namespace sokoban {

class frmSokoban : public shell::LevelKeysWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{kColumns * kCellPx, kRows * kCellPx};

  explicit frmSokoban(QWidget* parent = nullptr);

  void formLoad() override;

  SokobanGame& game() { return game_; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardKey(const QKeyEvent& key) override;
  void redraw() override;

  SokobanGame game_;
};

}  // namespace sokoban
