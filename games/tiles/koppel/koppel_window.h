#pragma once
// The Koppel window: the black board of n x n cells on the hole texture, black pieces dragged
// to step or jump, and the board's size in the "Game" menu.
#include <memory>

#include "shell/window/square_board_window.h"
#include "games/tiles/koppel/koppel_rules.h"

namespace shell {
class CellDrag;
}

namespace koppel {

class frmKoppel : public shell::SquareBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};

  explicit frmKoppel(QWidget* parent = nullptr);
  ~frmKoppel() override;

  void formLoad() override;

  KoppelGame& game() { return game_; }
  // Where the board of that side stands: about the middle of a 340-pixel square 23 pixels in.
  static QRect BoardPlace(int side);

 private:
  void redraw() override;

  KoppelGame game_;
  std::unique_ptr<shell::CellDrag> drag_;
};

}  // namespace koppel
