#pragma once
// The Zarrow window: the board of pipe cells centred on the hole texture, water green in the
// cells the centre reaches, a left press turning a pipe anticlockwise and a right press
// clockwise.
#include <QImage>

#include "games/logic/zarrow/zarrow_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace zarrow {

class frmZarrow : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};
  static constexpr int kPitch = 34;

  explicit frmZarrow(QWidget* parent = nullptr);

  void formLoad() override;

  ZarrowGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The middle of the cell at row and column 1 to n, on picBoard.
  QPoint CellCentre(int row, int column) const;

 private:
  void buildMenu();
  void redraw() override;
  void LayoutCells();
  void press(Qt::MouseButton button, double x, double y);

  ZarrowGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  int laidOutFor_ = 0;
  // Each code's picture on white and on green (the cell the water reaches).
  QImage p_[2][kPieceCodes];
};

}  // namespace zarrow
