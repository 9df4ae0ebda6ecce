#pragma once
// The Thrannel window: the row of eight felt fields on the flipped blue gradient, an arrow
// under each movable pair as the pointer reaches it, a click moving the pair into the gap, the
// legend of the colour order, the moves against the optimal number, and "Solution" replaying
// the optimal moves two seconds apart with the menu off.
#include <QPoint>
#include <QRect>

#include "games/rotation/thrannel/thrannel_rules.h"
#include "games/rotation/common/replay_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace thrannel {

class frmThrannel : public rotation::ReplayWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{324, 158};
  static constexpr QRect kBoardPlace{-2, -2, 507, 180};

  explicit frmThrannel(QWidget* parent = nullptr);

  void formLoad() override;

  ThrannelGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  QLabel* lblMoves() const { return lblMoves_; }
  // In the board's pixels: a field's box, an arrow's place, and the arrow under a point (-1 for none).
  static QRect FieldBox(int field) { return {40 * field + 1, 1, 41, 41}; }
  static QRect ArrowPlace(int arrow) { return {41 * arrow + 19, 45, 42, 42}; }
  static int ArrowAt(QPoint at);

 private:
  void buildMenu();
  void redraw() override;
  void ReplaySolution();
  void DrawRow();
  void drawLegend();

  ThrannelGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  QLabel* lblMoves_ = nullptr;
};

}  // namespace thrannel
