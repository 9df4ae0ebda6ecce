#pragma once
// The Wendrik window: the black board of n x n discs on the hole texture, a press on a disc
// turning its neighbours, and the variant and the board's size in the "Game" menu.
#include "games/tiles/wendrik/wendrik_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace wendrik {

class frmWendrik : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{389, 379};

  explicit frmWendrik(QWidget* parent = nullptr);

  void formLoad() override;

  WendrikGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // Where the board of that side stands in the window, and a cell's middle in the board's
  // pixels; the cell under a point of the board, or -1.
  static QRect BoardPlace(int side);
  static QPoint CellCentre(int side, int cell);
  static int CellAt(int side, QPoint pixel);

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;

  WendrikGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace wendrik
