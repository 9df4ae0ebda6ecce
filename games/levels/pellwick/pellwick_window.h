#pragma once
// The Pellwick window: the grid of 13 x 14 cells of 30 pixels, the board framed by walls, the
// top magnet's rail above it and the side magnets' tracks beside it, played by clicks on the
// magnets' cells. A pull's steps come on the frame loop; while any magnet's click, pull or
// sound runs, level commands are ignored, silently.
#include "games/levels/pellwick/pellwick_rules.h"
#include "shell/window/level_mouse_window.h"

namespace pellwick {

class frmPellwick : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{420, 390};
  static constexpr int kCellPx = 30;
  static constexpr int kPullStartMs = 20, kPullStepMs = 50, kSettleMs = 20, kBombMs = 20;

  explicit frmPellwick(QWidget* parent = nullptr, const LevelTable& levels = PellwickLevels());

  void formLoad() override;

  PellwickGame& game() { return game_; }
  static QRect CellRect(int gridRow, int gridColumn) {
    return {kCellPx * gridColumn, kCellPx * gridRow, kCellPx, kCellPx};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::LevelGame& levelGame() override { return game_; }
  void levelCommand(shell::LevelCommand which, int level) override;
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void playOwnEffect(const shell::Effect& effect) override;
  void redraw() override;
  void drawCell(int gridRow, int gridColumn);
  Effects pull();

  PellwickGame game_;
  int drawnStarts_ = -1;
  bool burst_ = false;
};

}  // namespace pellwick
