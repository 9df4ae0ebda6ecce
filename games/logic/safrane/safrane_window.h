#pragma once
// The Safrane window: the grid of sunken squares centred on the hole texture and the digit
// blocks over it, dragged with the left button onto one another; a block being dragged turns
// teal over a pink shadow, and a solved board shows every block screwed to its own square.
#include <QImage>
#include <QPoint>

#include <array>

#include "games/logic/safrane/safrane_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace safrane {

class frmSafrane : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};
  static constexpr int kBlock = 51;  // a block's side, and the grid's pitch

  explicit frmSafrane(QWidget* parent = nullptr);

  void formLoad() override;

  SafraneGame& game() { return game_; }
  shell::PictureSurface* picForm() const { return picForm_; }
  shell::PictureSurface* picBlock(int k) const { return picBlock_[k]; }
  shell::PictureSurface* picShadow() const { return picShadow_; }
  // A square's top-left corner on the form.
  QPoint SquareCorner(int square) const;
  // The first square whose centre lies inside a block's box at that corner (-1 for none).
  int CentreInside(QPoint blockCorner) const;

 private:
  void buildMenu();
  void redraw() override;
  void LayOutSquares();
  void PaintBlock(int k, const QImage& picture);
  void pickUp(int k, double x, double y);
  void follow(int k, double x, double y);
  void letGo(int k);

  SafraneGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  std::array<shell::PictureSurface*, kMaxBlocks> picBlock_{};
  shell::PictureSurface* picShadow_ = nullptr;
  QImage pctBlock_, pctBlock2_, picFixedBlock_;
  int laidOutFor_ = 0;
  // The drag: the block held (-1 for none), the square it was picked up from, where the
  // pointer holds it and where it lay.
  int dragged_ = -1;
  int source_ = -1;
  QPoint grab_;
  QPoint restPlace_;
};

}  // namespace safrane
