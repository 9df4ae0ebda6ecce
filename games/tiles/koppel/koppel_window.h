#pragma once
// The Koppel window: the black board of n x n cells on the hole texture, black pieces dragged
// to step or jump, and the board's size in the "Game" menu.
#include <memory>

#include "games/tiles/koppel/koppel_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}
namespace tiles {
class CellDrag;
}

namespace koppel {

class frmKoppel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};

  explicit frmKoppel(QWidget* parent = nullptr);
  ~frmKoppel() override;

  void formLoad() override;

  KoppelGame& game() { return game_; }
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

  KoppelGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  std::unique_ptr<tiles::CellDrag> drag_;
};

}  // namespace koppel
