#pragma once
// The Pegs window: the 33 holes of the cross as 35-pixel boxes 34 pixels apart on the
// four-corner gradient, a click selecting a peg or jumping, the starting shapes under
// "Options", and "Solution" replaying the game's solution a jump a second with the menu off.
#include <QPoint>

#include "games/rotation/pegs/pegs_rules.h"
#include "games/rotation/common/replay_window.h"

namespace shell {
class PictureSurface;
}

namespace pegs {

class frmPegs : public rotation::ReplayWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{239, 239};
  static constexpr int kBoxPitch = 34;
  static constexpr int kBoxSide = 35;

  explicit frmPegs(QWidget* parent = nullptr);

  void formLoad() override;

  PegsGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // A hole's box corner; the hole (x column, y row) under a pixel, (-1, -1) off the cross.
  static QPoint BoxCorner(int row, int column) { return {kBoxPitch * column, kBoxPitch * row}; }
  static QPoint HoleAt(QPoint pixel);

 private:
  void buildMenu();
  void redraw() override;
  void ReplayPegSolution();
  void DrawHole(int row, int column);

  PegsGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace pegs
