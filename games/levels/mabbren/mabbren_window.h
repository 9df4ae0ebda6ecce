#pragma once
// The Mabbren window: the 10 x 19 round cells inside a green triple frame on black, and below
// them "Next:" and six round boxes of the colour queue, the working colour first. The head of
// the path wears the selection ring; cells taken before it show empty.
#include "games/levels/mabbren/mabbren_rules.h"
#include "shell/window/level_mouse_window.h"

#include <QImage>
#include <QRect>

namespace mabbren {

class frmMabbren : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{646, 391};
  static constexpr int kCellStep = 33;

  explicit frmMabbren(QWidget* parent = nullptr, const LevelTable& levels = MabbrenLevels());

  void formLoad() override;

  MabbrenGame& game() { return game_; }
  // Where cell picture `index` lies, and where queue box i does.
  static QRect CellRect(int index) {
    return {kCellStep * ColumnOf(index) + 10, kCellStep * RowOf(index) + 11, 32, 32};
  }
  static QRect QueueRect(int box) { return {472 + 24 * box, 360, 22, 22}; }
  // The cell whose circle holds the point, or -1.
  static int CellAt(double x, double y);

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;
  void BuildColorBoard();
  void DrawColorQueue();

  MabbrenGame game_;
  QImage picB_[9];  // the balls of colours 1 to 7, the changer, the jewel
  int drawnChanges_ = -1;
};

}  // namespace mabbren
