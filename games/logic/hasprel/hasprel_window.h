#pragma once
// The Hasprel window: the 8 x 8 board of white and dark discs, the direction pad of eight
// arrows beside it and the moves counter below the pad.
#include "games/logic/hasprel/hasprel_rules.h"
#include "shell/window/game_window.h"

class QImage;
class QLabel;

namespace shell {
class PictureSurface;
}

namespace hasprel {

class frmHasprel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr int kCell = 32;
  static constexpr int kStep = 33;
  static constexpr int kBoardSide = kStep * kSide + 1;
  static constexpr QSize kPadSize{84, 87};
  static constexpr QSize kSize{kBoardSide + 86, kBoardSide};

  explicit frmHasprel(QWidget* parent = nullptr);

  void formLoad() override;

  HasprelGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::PictureSurface* picArrows() const { return picArrows_; }
  QLabel* lblMoves() const { return lblMoves_; }
  static QPoint CellCentre(int x, int y) { return {kStep * x + 1 + kCell / 2, kStep * y + 1 + kCell / 2}; }

 private:
  void buildMenus();
  void boardPress(double x, double y);
  void padPress(double x, double y);
  void paintPad(const QImage& back);
  void redraw() override;

  HasprelGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picArrows_ = nullptr;
  shell::PictureSurface* picZero_ = nullptr;
  QLabel* lblMoves_ = nullptr;
};

}  // namespace hasprel
