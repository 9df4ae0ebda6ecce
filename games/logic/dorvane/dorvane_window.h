#pragma once
// The Dorvane window: the 15 x 15 grid between red margin lines, the blue clue coins in the
// margins, the revealed cells' yellow coins and smileys, and the counters below the board.
#include "games/logic/dorvane/dorvane_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}  // namespace shell

namespace dorvane {

class frmDorvane : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{397, 427};

  explicit frmDorvane(QWidget* parent = nullptr);

  void formLoad() override;

  DorvaneGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The middle of cell (x, y) on picBoard.
  static QPoint CellPoint(int x, int y);

 private:
  void buildMenu();
  void redraw() override;

  DorvaneGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picZeroSmileys_ = nullptr;
  QLabel* lblMoves_ = nullptr;
  QLabel* lblMovesTotal_ = nullptr;
  QLabel* lblSmileys_ = nullptr;
};

}  // namespace dorvane
