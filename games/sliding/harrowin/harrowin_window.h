#pragma once
// The Harrowin window: the closed wall maze of white walls over green felt, its red squares,
// and the white and black pieces that every arrow key moves together.
#include "games/sliding/harrowin/harrowin_rules.h"
#include "shell/window/game_window.h"

class QKeyEvent;

namespace shell {
class PictureSurface;
}

namespace harrowin {

class frmHarrowin : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{425, 425};
  static constexpr int kCellSide = 21;  // (425 - 2 x 2) / 20
  static constexpr int kMargin = 2;

  explicit frmHarrowin(QWidget* parent = nullptr);

  void formLoad() override;

  HarrowinGame& game() { return game_; }
  shell::PictureSurface* picBoard2() const { return picBoard2_; }
  static QPoint CellCorner(int x, int y) { return {kMargin + (x - 1) * kCellSide, kMargin + (y - 1) * kCellSide}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void newGame();
  void redraw() override;
  void DrawHarrowinCell(int x, int y, bool red);

  HarrowinGame game_;
  shell::PictureSurface* picBoard2_ = nullptr;
};

}  // namespace harrowin
