#pragma once
// The Velquist window: the 6 x 6 board of grey-lined cells centred on the hole texture, white
// inner cells, silver sums round them, black cells, and the digit menu a right press opens.
#include "games/logic/velquist/velquist_rules.h"
#include "shell/window/game_window.h"

class QMenu;
class QPainter;

namespace shell {
class PictureSurface;
}

namespace velquist {

class frmVelquist : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};
  static constexpr int kCellStep = 35;  // a 34-pixel cell and its grey line
  static constexpr int kBoardSide = kCellStep * N + 3;

  explicit frmVelquist(QWidget* parent = nullptr);

  void formLoad() override;

  VelquistGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  QMenu* mnuPop() const { return mnuPop_; }
  // The middle of the cell at (row, column) on picBoard.
  static QPoint CellCentre(int row, int column);

 private:
  void buildMenus();
  void boardPress(Qt::MouseButton button, double x, double y);
  void redraw() override;
  void DrawVelquistCell(QPainter& p, int column, int row, int value);

  VelquistGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  QMenu* mnuPop_ = nullptr;
};

}  // namespace velquist
