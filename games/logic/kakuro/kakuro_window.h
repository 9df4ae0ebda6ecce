#pragma once
// The Kakuro window: the 9 x 9 board of white, black and dark-red clue cells with their sums,
// and the digit menu a right press on a white cell opens at the pointer.
#include "games/logic/kakuro/kakuro_rules.h"
#include "shell/window/game_window.h"

class QAction;
class QMenu;
class QPainter;

namespace shell {
class PictureSurface;
}

namespace kakuro {

class frmKakuro : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{342, 342};
  static constexpr int kCellSide = 38;

  explicit frmKakuro(QWidget* parent = nullptr);

  void formLoad() override;

  KakuroGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  QMenu* popUpMenu() const { return popUpMenu_; }
  static QPoint CellCentre(int cell) {
    return {kCellSide * (cell % N) + kCellSide / 2, kCellSide * (cell / N) + kCellSide / 2};
  }

 private:
  void buildMenus();
  void chooseLevel(int listIndex);
  void boardPress(Qt::MouseButton button, double x, double y);
  void redraw() override;
  void DrawClue(QPainter& p, const QRect& cell);
  void DrawSum(QPainter& p, QPoint corner, int sum);

  KakuroGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  QMenu* popUpMenu_ = nullptr;
  QAction* eed_ = nullptr;
  std::vector<QAction*> levelItems_;
};

}  // namespace kakuro
